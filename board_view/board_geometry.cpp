// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/board_geometry.h"

#include <cmath>

namespace corvane::board_view {

namespace {

// Maps squares numbered 1 to 8 to board pixels and back, and board pixels to device pixels. The
// mark and piece origins both start from screen_cell, which applies the flip; square_at_pixel
// undoes it. Halves round to the even neighbour in the default rounding mode.
int to_pixel(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// Cells count from 0: square 1 is cell 0, or cell 7 when flipped.
QPoint screen_cell(int x, int y, bool flipped) {
  return flipped ? QPoint(8 - x, 8 - y) : QPoint(x - 1, y - 1);
}

QPoint mark_origin(int x, int y, bool flipped) {
  const BoardGeometry& g = kBoardGeometry;
  const QPoint cell = screen_cell(x, y, flipped);
  return QPoint(to_pixel(cell.x() * g.square_size + g.board_origin),
                to_pixel(cell.y() * g.square_size + g.board_origin));
}

QPoint piece_origin(int x, int y, bool flipped) {
  const BoardGeometry& g = kBoardGeometry;
  const QPoint cell = screen_cell(x, y, flipped);
  return QPoint(to_pixel(cell.x() * g.square_size + g.piece_offset_x - g.piece_trim_x),
                to_pixel(cell.y() * g.square_size + g.piece_offset_y - g.piece_trim_y));
}

QPoint square_at_pixel(float px, float py, bool flipped) {
  const BoardGeometry& g = kBoardGeometry;
  // Floor, not truncation: pixels 0..17 lie left of (above) the first square.
  int x = static_cast<int>(std::floor((px - g.board_origin) / g.square_size + 1));
  int y = static_cast<int>(std::floor((py - g.board_origin) / g.square_size + 1));
  if (flipped) {
    x = 9 - x;
    y = 9 - y;
  }
  // Not clamped: a point just left of the first column gives 0, or 9 when flipped.
  return QPoint(x, y);
}

int to_device(double board_px, float scale) {
  return static_cast<int>(std::nearbyint(board_px * scale));
}

QPoint to_device(QPointF board_point, float scale) {
  return QPoint(to_device(board_point.x(), scale), to_device(board_point.y(), scale));
}

QRect to_device(const QRect& board_rect, float scale) {
  const QPoint top_left = to_device(QPointF(board_rect.topLeft()), scale);
  // Rounds the far edge rather than the size, so adjoining rectangles still meet after scaling.
  // QRect's corner is inclusive, hence the 1 taken off below.
  const QPoint bottom_right = to_device(
      QPointF(board_rect.x() + board_rect.width(), board_rect.y() + board_rect.height()), scale);
  return QRect(top_left, bottom_right - QPoint(1, 1));
}

bool on_board_border(float x, float y, bool dragging) {
  if (dragging) return false;
  const float s = kBoardGeometry.base_scale;
  // With s at 1, x up to 19 or from 419 is border, as is y up to 16 or from 416.
  return std::fabs(x - 219 * s) >= 200 * s || std::fabs(y - 216 * s) >= 200 * s;
}

}  // namespace corvane::board_view
