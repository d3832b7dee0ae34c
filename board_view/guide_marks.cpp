// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/guide_marks.h"

#include <QPainter>

#include "board_view/board_geometry.h"
#include "core/rules.h"

namespace corvane::board_view {

namespace {

// Paints guide marks over a finished frame: a dot or ring for each legal move of one piece, and
// frames on a hint's two squares. Both painters are scaled by scale, so coordinates here stay in
// board pixels, and mark_origin accounts for the flipped view.
QPointF square_centre(int x, int y, bool flipped) {
  const float half = kBoardGeometry.mark_size / 2;
  return QPointF(mark_origin(x, y, flipped)) + QPointF(half, half);
}

}  // namespace

void draw_legal_move_dots(QImage& frame, const BoardPosition& position, int x, int y, bool flipped,
                          float scale, const QColor& colour) {
  const uint8_t piece = position.at(x, y);
  const bool black_to_move = position.black_to_move();
  if (piece == kEmpty || is_black_piece(piece) != black_to_move) return;
  const MoveList legal = core::legal_moves(position, black_to_move);
  const float s = kBoardGeometry.base_scale;
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  for (int i = 0; i < legal.count; ++i) {
    const MoveRec& move = legal.moves[i];
    if (move.fromX != x || move.fromY != y) continue;
    const QPointF centre = square_centre(move.toX, move.toY, flipped);
    // An en-passant capture lands on an empty square, so the target alone would give it a dot; a
    // nonzero epX turns it into a ring.
    const bool capture = position.at(move.toX, move.toY) != kEmpty || move.epX != 0;
    if (capture) {
      painter.setPen(QPen(colour, 3 * s));
      painter.setBrush(Qt::NoBrush);
      // With a mark side of 41 and s = 1, the ring reaches 17 + 1.5 = 18.5 pixels from the centre,
      // inside the half side of 20.5.
      painter.drawEllipse(centre, 17 * s, 17 * s);
    } else {
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawEllipse(centre, 6 * s, 6 * s);
    }
  }
}

void draw_hint_squares(QImage& frame, const MoveRec& hint, bool flipped, float scale,
                       const QColor& colour) {
  const float s = kBoardGeometry.base_scale;
  QPainter painter(&frame);
  painter.scale(scale, scale);
  // The pen straddles the rectangle's edge: inset 5.5 with width 3, the line covers 4 to 7 pixels
  // from the square's edge.
  painter.setPen(QPen(colour, 3 * s));
  painter.setBrush(Qt::NoBrush);
  for (const QPoint square : {QPoint(hint.fromX, hint.fromY), QPoint(hint.toX, hint.toY)}) {
    const QPointF origin(mark_origin(square.x(), square.y(), flipped));
    // Inside the selection and last-move frames, which lie on the edge.
    painter.drawRect(
        QRectF(origin + QPointF(5.5 * s, 5.5 * s),
               QSizeF(kBoardGeometry.mark_size - 11 * s, kBoardGeometry.mark_size - 11 * s)));
  }
}

}  // namespace corvane::board_view
