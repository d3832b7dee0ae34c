// SPDX-License-Identifier: GPL-3.0-or-later
// Moves played: writing a move into the game record (its check or mate
// sign, the choice between following the record and cutting it when the
// move is played from an earlier position, the cell, the status line and
// the ply counters), and the user's move told to the engine and applied.
#include "core/engine_library.h"
#include "game/game_control.h"
#include "game/game_sound.h"
#include "notation/checked_move.h"
#include "notation/move_text.h"

namespace corvane::game {

std::string GameControl::move_check_sign(const std::string& text) const {
  return notation::check_sign(game_.position, text);
}

void GameControl::commit_move(const std::string& text) {
  const int p = game_.shown_ply;
  const BoardPosition& before = game_.position;
  const bool mover = before.black_to_move();
  const std::string suffix = move_check_sign(text);
  window_->play_sound(move_sound(before, text, suffix));

  if (p < game_.stored_plies) {
    // The move recorded next: follow the record and keep the rest of it.
    const MoveRec played = notation::parse_coord_move(before, text);
    const MoveRec recorded = notation::parse_move_text(before, game_.half_move_text(p + 1), mover);
    if (same_move(played, recorded)) {
      game_.shown_ply = static_cast<int16_t>(p + 1);
      window_->show_last_move(notation::coord_to_san(before, text, mover) + suffix);
      return;
    }
    // Any other move: the record ends with the row of half-move p (row 0
    // when p is 0). When p is odd, the Black cell of that row still holds
    // the old move and is overwritten below.
    game_.truncate_record((p + 1) / 2 + 1);
  }

  const std::string recordText = notation::coord_to_san(before, text, mover) + suffix;
  const int row = p / 2 + 1;
  // A White move opens its row; so does a Black move whose row is missing.
  if (p % 2 == 0 || static_cast<size_t>(row) >= game_.record.size())
    game_.set_record_row_label(row, std::to_string(row) + ".");
  game_.set_record_cell(row, p % 2 == 0 ? 1 : 2, recordText);
  game_.shown_ply = static_cast<int16_t>(p + 1);
  game_.stored_plies = game_.shown_ply;
  // After the counters, so that the turn markers show the side now to move.
  window_->show_last_move(recordText);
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
  if (engine_.setboard_pending) {
    engine_.setboard_pending = false;
    send_position(game_.position);
  }
  engine_.queue(notation::coord_to_san(game_.position, text, game_.position.black_to_move()));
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
