#include "game/hint.h"

#include <cstring>
#include <optional>
#include <string>

#include "game/command_queue.h"
#include "game/game_control.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "notation/checked_move.h"

namespace corvane::game {

namespace {

constexpr std::string_view kHintPrefix = "Hint: ";

bool same_position(const BoardPosition& a, const BoardPosition& b) {
  return std::memcmp(&a, &b, sizeof(BoardPosition)) == 0;
}

bool computers_turn() {
  return current_game().position.black_to_move() == current_game().user_plays_white;
}

}  // namespace

bool request_hint() {
  EngineSession& engine = engine_session();
  if (engine.thinking || computers_turn() || !engine.library_found || engine.hint_asked_for)
    return false;
  if (engine.setboard_pending) {
    engine.setboard_pending = false;
    send_position(current_game().position);
  }
  queue_engine_command("hint");
  engine.hint_asked_for = current_game().position;
  return true;
}

bool take_hint_answer(std::string_view line) {
  std::optional<BoardPosition>& asked_for = engine_session().hint_asked_for;
  if (!asked_for) return false;
  static constexpr struct {
    std::string_view answer, message;
  } kErrors[] = {{"Error: no move to hint", "No hint: there is no move to make."},
                 {"Error: busy thinking", "No hint: the engine is busy thinking."}};
  for (const auto& error : kErrors) {
    if (!line.starts_with(error.answer)) continue;
    asked_for.reset();
    game_window().show_message(std::string(error.message));
    return true;
  }
  if (!line.starts_with(kHintPrefix)) return false;
  const BoardPosition position = *asked_for;
  asked_for.reset();
  // The user may have moved or stepped meanwhile: the hint is then for a
  // position no longer shown.
  if (!same_position(position, current_game().position)) return true;
  std::string_view san = line.substr(kHintPrefix.size());
  san = san.substr(0, san.find_first_of(" \t\r\n"));
  if (const std::optional<MoveRec> move =
          notation::legal_move_of_text(current_game().position, san))
    game_window().show_hint(*move);
  return true;
}

}  // namespace corvane::game
