// SPDX-License-Identifier: GPL-3.0-or-later
// The board view's own marks on the board: the selected square, framed
// black; the piece being dragged, left out of its square; and the last
// move's destination, framed white.
#pragma once

#include <cstdint>

#include "core/records.h"

namespace corvane::board_view {

struct BoardMarks {
  int selected_x = 0, selected_y = 0;                  // selected_x = 0: none
  uint8_t dragged_piece = 0;                           // 0: none
  uint8_t last_move_mark_x = 0, last_move_mark_y = 0;  // last_move_mark_x = 0: none

  // Drops the selection and the last-move mark; the drag too when end_drag.
  void clear(bool end_drag);
  // The engine's move, already applied to position: the last-move mark on
  // its destination (for castling the king's, on the row it started from).
  // The user's selection stays when it still frames one of the user's
  // pieces; otherwise the move's origin takes its place.
  void mark_engine_move(const MoveRec& move, const BoardPosition& position, bool mover_is_black);
};

}  // namespace corvane::board_view
