// SPDX-License-Identifier: GPL-3.0-or-later
// The three text exports of the engine library. The callbacks carry no
// context, so the one running loop is kept here.
#include "core/engine_exports.h"
#include "engine/protocol/engine_loop.h"

namespace {

corvane::engine::EngineLoop* running_loop = nullptr;

}  // namespace

extern "C" {

CORVANE_EXPORT void corvane_EngineStart(InputCallback input, OutputCallback output) {
  if (input == nullptr || output == nullptr || running_loop != nullptr) return;
  // Lives as long as the process: the loop never returns.
  static corvane::engine::EngineLoop loop(input, output);
  running_loop = &loop;
  loop.run();
}

CORVANE_EXPORT void corvane_GetTxt(char* buffer) {
  if (buffer != nullptr && running_loop != nullptr) running_loop->copy_pending_line(buffer);
}

CORVANE_EXPORT void corvane_ReceiveTxt(const char* line) {
  if (line != nullptr && running_loop != nullptr) running_loop->receive(line);
}

}  // extern "C"
