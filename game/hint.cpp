// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the engine's best move for the user, marked on the board.
#include <cstring>
#include <optional>
#include <string>

#include "game/game_control.h"
#include "notation/checked_move.h"

namespace corvane::game {

namespace {

constexpr std::string_view kHintPrefix = "Hint: ";

bool same_position(const BoardPosition& a, const BoardPosition& b) {
  return std::memcmp(&a, &b, sizeof(BoardPosition)) == 0;
}

bool computers_turn(const Game& game) {
  return game.position.black_to_move() == game.user_plays_white;
}

}  // namespace

bool GameControl::request_hint() {
  if (engine_.thinking || computers_turn(game_) || !engine_.library_found || engine_.hint_asked_for)
    return false;
  if (engine_.setboard_pending) {
    engine_.setboard_pending = false;
    send_position(game_.position);
  }
  engine_.queue("hint");
  engine_.hint_asked_for = game_.position;
  return true;
}

bool GameControl::take_hint_answer(std::string_view line) {
  std::optional<BoardPosition>& asked_for = engine_.hint_asked_for;
  if (!asked_for) return false;
  static constexpr struct {
    std::string_view answer, message;
  } kErrors[] = {{"Error: no move to hint", "No hint: there is no move to make."},
                 {"Error: busy thinking", "No hint: the engine is busy thinking."}};
  for (const auto& error : kErrors) {
    if (!line.starts_with(error.answer)) continue;
    asked_for.reset();
    window_->show_message(std::string(error.message));
    return true;
  }
  if (!line.starts_with(kHintPrefix)) return false;
  const BoardPosition position = *asked_for;
  asked_for.reset();
  // The user may have moved or stepped meanwhile: the hint is then for a
  // position no longer shown.
  if (!same_position(position, game_.position)) return true;
  std::string_view san = line.substr(kHintPrefix.size());
  san = san.substr(0, san.find_first_of(" \t\r\n"));
  if (const std::optional<MoveRec> move = notation::legal_move_of_text(game_.position, san))
    window_->show_hint(*move);
  return true;
}

}  // namespace corvane::game
