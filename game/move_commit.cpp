// SPDX-License-Identifier: GPL-3.0-or-later
// Moves played: a move written into the game record and named on the
// status line, and the user's move told to the engine and applied.
#include "core/engine_library.h"
#include "game/game_control.h"
#include "game/game_sound.h"
#include "notation/move_text.h"

namespace corvane::game {

void GameControl::commit_move(const std::string& text) {
  // Sounded before the record changes: the sound is the move's, in the
  // position it was made in.
  window_->play_sound(move_sound(game_.position, text, game_.move_check_sign(text)));
  // After the counters, so that the turn markers show the side now to move.
  show_last_move(game_.record_move(text));
}

bool GameControl::play_user_move(MoveRec move) {
  if (!game_.has_room_for_move()) {
    window_->show_message(kRecordFullMessage);
    return false;
  }
  // A pawn as the promotion choice is refused.
  const uint8_t piece = game_.position.at(move.fromX, move.fromY);
  const bool black_moves = game_.position.black_to_move();
  const bool promotes = (black_moves && piece == kBlackPawn && move.fromY == 7) ||
                        (!black_moves && piece == kWhitePawn && move.fromY == 2);
  if (promotes) {
    if (game_.promotion_piece < kWhiteKnight || game_.promotion_piece > kWhiteQueen) return false;
    move.promo =
        black_moves ? static_cast<uint8_t>(game_.promotion_piece + 6) : game_.promotion_piece;
  }
  const std::string text = notation::move_to_coord(game_.position, move);
  sync_engine_clock();
  if (engine_.take_stale_position()) send_position(game_.position);
  engine_.answer_move(notation::coord_to_san(game_.position, text, game_.position.black_to_move()));
  show_engine_thinking();
  commit_move(text);
  // The side to move flips at once, before the caller's animation and
  // redraw process window messages: a new game or a loaded one that runs
  // inside them must keep its own side to move. From here on the mover is
  // previous_position's side.
  game_.previous_position = game_.position;
  core::engine_library::make_move(&game_.position, &move);
  if (!game_.over) game_.position.flip_side_to_move();
  // The choice holds for one promotion.
  if (promotes) {
    game_.promotion_piece = kWhiteQueen;
    window_->show_promotion_piece(kWhiteQueen);
  }
  return true;
}

}  // namespace corvane::game
