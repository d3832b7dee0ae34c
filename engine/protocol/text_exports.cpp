// The three text exports of the engine library. The callbacks carry no
// context, so the one running loop is kept here.
#include "core/engine_exports.h"
#include "engine/protocol/engine_loop.h"

namespace {

corvane::engine::EngineLoop* runningLoop = nullptr;

}  // namespace

extern "C" {

CORVANE_EXPORT void corvane_EngineStart(InputCallback input, OutputCallback output) {
  if (input == nullptr || output == nullptr || runningLoop != nullptr) return;
  // Lives as long as the process: the loop never returns.
  static corvane::engine::EngineLoop loop(input, output);
  runningLoop = &loop;
  loop.Run();
}

CORVANE_EXPORT void corvane_GetTxt(char* buffer) {
  if (buffer != nullptr && runningLoop != nullptr) runningLoop->CopyPendingLine(buffer);
}

CORVANE_EXPORT void corvane_ReceiveTxt(const char* line) {
  if (line != nullptr && runningLoop != nullptr) runningLoop->Receive(line);
}

}  // extern "C"
