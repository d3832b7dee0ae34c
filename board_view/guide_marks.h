// SPDX-License-Identifier: GPL-3.0-or-later
// The marks that guide the user beside the view's own (BoardMarks): dots on the squares
// the selected piece may move to (a ring where it captures), and the two
// squares of a hint. They are painted smoothly over the composed frame, in
// the colour set's colours for them, which the view's own marks do not use.
#pragma once

#include <QColor>
#include <QImage>
#include <optional>

#include "core/records.h"

namespace corvane::board_view {

struct GuideMarks {
  bool legal_move_dots = true;  // the user's choice
  std::optional<MoveRec> hint;  // its origin and destination are framed
};

// Both draw on a frame of scale pixels per board pixel.
//
// The dots of the piece on (x, y), when it belongs to the side to move in
// position; nothing for an empty square or the other side's piece.
void draw_legal_move_dots(QImage& frame, const BoardPosition& position, int x, int y, bool flipped,
                          float scale, const QColor& colour);
// A frame inside each of the hint's two squares; a castling hint frames the
// king's squares.
void draw_hint_squares(QImage& frame, const MoveRec& hint, bool flipped, float scale,
                       const QColor& colour);

}  // namespace corvane::board_view
