// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/board_marks.h"

namespace corvane::board_view {

void BoardMarks::clear(bool end_drag) {
  selected_x = 0;
  selected_y = 0;
  // Zero in last_move_mark_x alone means no mark, so last_move_mark_y may keep its old value.
  last_move_mark_x = 0;
  if (end_drag) dragged_piece = 0;
}

void BoardMarks::mark_engine_move(const MoveRec& move, const BoardPosition& position,
                                  bool mover_is_black) {
  if (move.castle != 0) {
    last_move_mark_x = move.castle == 1 ? 7 : 3;
    last_move_mark_y = move.fromY;
  } else {
    last_move_mark_x = move.toX;
    last_move_mark_y = move.toY;
  }
  const uint8_t selected = selected_x != 0 ? position.at(selected_x, selected_y) : 0;
  // The position already holds the move, so a selected piece that was just captured reads as the
  // mover's, and the frame passes to the move's origin.
  const bool users_piece = selected != kEmpty && is_black_piece(selected) != mover_is_black;
  if (!users_piece) {
    selected_x = move.fromX;
    selected_y = move.fromY;
  }
}

}  // namespace corvane::board_view
