// SPDX-License-Identifier: GPL-3.0-or-later
// The command queue and the input pump of the engine bridge.
#include <string>

#include "core/engine_library.h"
#include "game/engine_bridge.h"
#include "platform/codepage_text.h"

namespace corvane::game {

namespace {

constexpr int kMoveNowItem = 5;  // enabled exactly while the engine is idle

bool tells_position(std::string_view line) {
  return line.starts_with("setboard ") || line == "white" || line == "black";
}

}  // namespace

void EngineBridge::queue(std::string_view command) {
  command_queue.append(command);
  command_queue += '\n';
}

void EngineBridge::pump_input(int32_t wait_flag) {
  // Every user action is handled here while the engine waits for input.
  window_->process_pending_messages();

  // Sleep until the next window message, but only when the engine is
  // idle and nothing is queued: a queued line must not wait for an
  // unrelated event.
  if ((wait_flag & 0xFFFF) != 0 && window_->moves_entry_enabled(kMoveNowItem) &&
      command_queue.empty()) {
    window_->wait_for_message();
  }

  // Hand over at most one line.
  if (command_queue.empty()) return;
  size_t end = command_queue.find('\n');
  std::string line = command_queue.substr(0, end);
  command_queue.erase(0, end == std::string::npos ? std::string::npos : end + 1);
  position_line_delivered = tells_position(line);
  core::engine_library::send_command_line(platform::utf8_to_cp1252(line).c_str());
}

}  // namespace corvane::game
