#include "game/command_queue.h"

#include <string>

#include "core/engine_library.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "platform/codepage_text.h"

namespace corvane::game {

namespace {
constexpr int kMoveNowItem = 5;  // enabled exactly while the engine is idle
}

void queue_engine_command(std::string_view command) {
  engine_session().command_queue.append(command);
  engine_session().command_queue += '\n';
}

void engine_input_callback(int32_t wait_flag) {
  // Every user action is handled here while the engine waits for input.
  game_window().process_pending_messages();

  // Sleep until the next window message, but only when the engine is
  // idle and nothing is queued: a queued line must not wait for an
  // unrelated event.
  if ((wait_flag & 0xFFFF) != 0 && game_window().moves_entry_enabled(kMoveNowItem) &&
      engine_session().command_queue.empty()) {
    game_window().wait_for_message();
  }

  // Hand over at most one line.
  if (engine_session().command_queue.empty()) return;
  size_t end = engine_session().command_queue.find('\n');
  std::string line = engine_session().command_queue.substr(0, end);
  engine_session().command_queue.erase(0, end == std::string::npos ? std::string::npos : end + 1);
  core::engine_library::send_command_line(platform::utf8_to_cp1252(line).c_str());
}

}  // namespace corvane::game
