// SPDX-License-Identifier: GPL-3.0-or-later
// The board pixel space: the unzoomed 366 x 366 board image in which every
// drawing and hit test of the board view works, and the mapping between
// squares and board pixels, also for the flipped view (Black at the bottom).
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

namespace corvane::board_view {

// The geometry constants, in board pixels; each is its base value times
// base_scale, which is 1.
struct BoardGeometry {
  float base_scale = 1;
  float board_origin = 18;  // left and top edge of the 8 x 8 squares
  float square_size = 41 * base_scale;
  float mark_size = 41 * base_scale;   // side of a square mark
  float piece_size = 41 * base_scale;  // side of a piece picture
  float buffer_width = 366 * base_scale, buffer_height = 366 * base_scale;  // part shown
  float piece_offset_x = 25 * base_scale, piece_offset_y = 25 * base_scale;
  float piece_trim_x = 7 * base_scale, piece_trim_y = 7 * base_scale;  // less the piece offset
  float drag_hotspot = 22 * base_scale;  // from a dragged piece's top-left corner to the pointer
};
inline constexpr BoardGeometry kBoardGeometry{};

// Screen column and row (0..7 from the left and the top) of square (x, y).
QPoint screen_cell(int x, int y, bool flipped);
// Top-left board pixel of square (x, y) for marks, and for pieces.
QPoint mark_origin(int x, int y, bool flipped);
QPoint piece_origin(int x, int y, bool flipped);
// The square under a board pixel; a pixel left of or above the squares
// gives 0 or less, one right of or below them 9 or more.
QPoint square_at_pixel(float px, float py, bool flipped);

// Board pixels to the pixels of the board's pictures and buffers, which
// hold scale of them per board pixel (the zoom times the screen's device
// pixel ratio). Rectangles round each edge, so that neighbouring squares
// meet without a gap and may differ in size by one pixel.
int to_device(double board_px, float scale);
QPoint to_device(QPointF board_point, float scale);
QRect to_device(const QRect& board_rect, float scale);

// True for a press in the left or top coordinate strip (x <= 19 or y <= 16
// inside the image); never while a piece is being dragged.
bool on_board_border(float x, float y, bool dragging);

}  // namespace corvane::board_view
