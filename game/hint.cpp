// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the engine's best move for the user, marked on the board.
#include <cstring>
#include <optional>
#include <string>

#include "game/game_control.h"
#include "notation/checked_move.h"

namespace corvane::game {

namespace {

bool same_position(const BoardPosition& a, const BoardPosition& b) {
  return std::memcmp(&a, &b, sizeof(BoardPosition)) == 0;
}

bool computers_turn(const Game& game) {
  return game.position.black_to_move() == game.user_plays_white;
}

}  // namespace

bool GameControl::request_hint() {
  if (computers_turn(game_) || !engine_.may_ask_hint()) return false;
  if (engine_.take_stale_position()) send_position(game_.position);
  engine_.ask_hint(game_.position);
  return true;
}

void GameControl::react_to(const HintRefused& refusal) {
  window_->show_message(refusal.reason == HintRefused::Reason::kNoMove
                            ? "No hint: there is no move to make."
                            : "No hint: the engine is busy thinking.");
}

void GameControl::react_to(const HintAnswer& hint) {
  // The user may have moved or stepped meanwhile: the hint is then for a
  // position no longer shown.
  if (!same_position(hint.asked_for, game_.position)) return;
  if (const std::optional<MoveRec> move = notation::legal_move_of_text(game_.position, hint.san))
    window_->show_hint(*move);
}

}  // namespace corvane::game
