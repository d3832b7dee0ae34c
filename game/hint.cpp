// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint.h"

#include <cstring>
#include <optional>

#include "notation/checked_move.h"

namespace corvane::game {

namespace {

// Carries a hint from the request to the mark on the board. The answer brings along the position
// it was asked for, and comparing that byte for byte with the one shown drops an answer that comes
// too late.
bool same_position(const BoardPosition& a, const BoardPosition& b) {
  return std::memcmp(&a, &b, sizeof(BoardPosition)) == 0;
}

// Equal flags mean the computer's turn: both true is Black to move against a user with White, both
// false is White to move against a user with Black.
bool computers_turn(const Game& game) {
  return game.position.black_to_move() == game.user_plays_white;
}

}  // namespace

bool request_hint(GameControl& control) {
  Game& game = control.game();
  EnginePlayer& engine = control.engine();
  if (computers_turn(game) || !engine.may_ask_hint()) return false;
  // The position must be queued ahead of the hint, or the engine would search an outdated board.
  if (engine.take_stale_position()) control.send_position(game.position);
  engine.ask_hint(game.position);
  return true;
}

void show_hint_refusal(GameControl& control, const HintRefused& refusal) {
  control.window().show_message(refusal.reason == HintRefused::Reason::kNoMove
                                    ? "No hint: there is no move to make."
                                    : "No hint: the engine is busy thinking.");
}

void show_hint(GameControl& control, const HintAnswer& hint) {
  const Game& game = control.game();
  // The user may have moved or stepped meanwhile: the hint is then for a
  // position no longer shown.
  if (!same_position(hint.asked_for, game.position)) return;
  // Text that names no legal move here marks nothing.
  if (const std::optional<MoveRec> move = notation::legal_move_of_text(game.position, hint.san))
    control.window().show_hint(*move);
}

}  // namespace corvane::game
