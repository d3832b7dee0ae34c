// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/renderer.h"

#include "board_view/board_geometry.h"
#include "game/game.h"
#include "platform/raster_ops.h"

namespace corvane::board_view {

using corvane::platform::RasterOp;
using corvane::platform::transfer_block;

namespace {

// Drops the fraction, toward zero, rather than rounding.
int px(float value) { return static_cast<int>(value); }

}  // namespace

// The mark's corner and size are worked out in board pixels and scaled together, so each mark uses
// the same device rectangle for a square.
QRect BoardRenderer::square_rect(int x, int y, bool flipped) const {
  const int size = px(kBoardGeometry.mark_size);
  return to_device(QRect(mark_origin(x, y, flipped), QSize(size, size)), pictures_.scale);
}

// The stamp is fetched at the square's own device size, so it is transferred without stretching.
void BoardRenderer::stamp_mark(int x, int y, bool flipped, RasterOp op) {
  const QRect square = square_rect(x, y, flipped);
  transfer_block(pictures_.working_frame, square.x(), square.y(), square.width(), square.height(),
                 pictures_.frame_stamp_at(square.size()), 0, 0, op);
}

void BoardRenderer::compose(const game::Game& game, bool flipped, const GuideMarks& guides,
                            const BoardMarks& marks) {
  const BoardPosition& position = game.position;
  const BoardGeometry& g = kBoardGeometry;
  BoardPictures& p = pictures_;
  // While a piece is dragged, its origin square is drawn empty; the selected square is that
  // origin.
  const bool hide_dragged = marks.dragged_piece != 0;
  // Starting from the clean background removes all marks and pieces of the frame before.
  copy_picture(p.working_frame, p.clean_background);
  draw_check_mark(game, flipped);
  // Column 0 means there is no last move to mark, as squares count from 1.
  if (marks.last_move_mark_x > 0)
    p.stamp_last_move_frame(p.working_frame,
                            square_rect(marks.last_move_mark_x, marks.last_move_mark_y, flipped));
  if (guides.hint)
    draw_hint_squares(p.working_frame, *guides.hint, flipped, p.scale, p.colours().hint_frame);
  // Screen columns and rows; the square under each depends on the view.
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      // i and j are screen positions, x and y the square shown there. Flipped, the top left cell
      // (1, 1) shows square (8, 8), which is h1.
      const int x = flipped ? 9 - i : i, y = flipped ? 9 - j : j;
      const int code = position.at(x, y);
      if (code == 0 || (hide_dragged && x == marks.selected_x && y == marks.selected_y)) continue;
      // The place comes from i and j, not x and y, because the view's orientation is already
      // accounted for.
      p.draw_piece(
          p.working_frame, code,
          to_device(px((i - 1) * g.square_size + g.piece_offset_x - g.piece_trim_x), p.scale),
          to_device(px((j - 1) * g.square_size + g.piece_offset_y - g.piece_trim_y), p.scale));
    }
  }
  if (guides.legal_move_dots && marks.selected_x != 0)
    draw_legal_move_dots(p.working_frame, position, marks.selected_x, marks.selected_y, flipped,
                         p.scale, p.colours().legal_move_dot);
  // AND keeps the stamp's black frame over whatever lies beneath.
  if (marks.selected_x != 0)
    stamp_mark(marks.selected_x, marks.selected_y, flipped, RasterOp::kAnd);
  // Copied only once everything is drawn, so the presented frame never holds a half-composed
  // picture.
  transfer_block(p.presented_frame, 0, 0, to_device(g.buffer_width, p.scale),
                 to_device(g.buffer_height, p.scale), p.working_frame, 0, 0, RasterOp::kCopy);
}

// Must run before the pieces are drawn: it changes the whole square, and the king is then painted
// over the mark.
void BoardRenderer::draw_check_mark(const game::Game& game, bool flipped) {
  if (game.shown_sign == game::CheckSign::kNone) return;
  // An even count of half-moves means White is to move. After 3 half-moves it is Black's turn, so
  // the black king's square is marked.
  const int king = is_even(game.shown_ply) ? kWhiteKing : kBlackKing;
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const int x = 9 - i, y = 9 - j;
      if (game.position.at(x, y) != king) continue;
      // The search runs over board squares; square_rect() alone applies the orientation.
      const QRect square = square_rect(x, y, flipped);
      // Inverting works on the pixels already in the frame, so an empty image serves as the
      // source.
      if (game.shown_sign == game::CheckSign::kCheck)
        transfer_block(pictures_.working_frame, square.x(), square.y(), square.width(),
                       square.height(), QImage(), 0, 0, RasterOp::kInvert);
      else
        transfer_block(pictures_.working_frame, square.x(), square.y(), square.width(),
                       square.height(), pictures_.colour_swatch, 0, 0, RasterOp::kCopy);
      return;
    }
  }
}

// Must run before the first compose(), which copies the clean background, and again when the
// orientation or scale changes, because the coordinates are painted into it.
void BoardRenderer::build_background(bool flipped) {
  BoardPictures& p = pictures_;
  // A deep copy, so that the letters do not end up in board_picture itself.
  p.working_frame = p.board_picture.copy();
  const QString files = flipped ? "HGFEDCBA" : "ABCDEFGH";
  const QString ranks = flipped ? "87654321" : "12345678";
  const float s = kBoardGeometry.base_scale;
  // The letters are drawn at the scale rather than scaled, so they stay sharp.
  QFont font = p.coordinate_font;
  // The font must have its size set in pixels; one set in points reports -1 here.
  font.setPixelSize(to_device(font.pixelSize(), p.scale));
  const auto at = [&](float board_px) { return to_device(px(board_px), p.scale); };
  for (int i = 1; i <= 8; ++i) {
    // The ranks run from the bottom up: i = 1 is drawn at 7 * 41 + 32 = 319 and i = 8 at 32, both
    // before scaling.
    corvane::platform::draw_text(p.working_frame, at(7 * s), at(((8 - i) * 41 + 32) * s),
                                 ranks.mid(i - 1, 1), font, Qt::white);
    corvane::platform::draw_text(p.working_frame, at(((i - 1) * 41 + 35) * s), at(3 * s),
                                 files.mid(i - 1, 1), font, Qt::white);
  }
  // The scratch and the clean background take the working frame's size.
  for (QImage* buffer : {&p.scratch, &p.clean_background}) {
    // Buffers are replaced only when the size differs, as after a change of scale.
    if (buffer->size() != p.working_frame.size()) {
      *buffer = QImage(p.working_frame.size(), QImage::Format_RGB32);
      // A new QImage of a given size holds uninitialised pixels.
      buffer->fill(Qt::black);
    }
  }
  copy_picture(p.clean_background, p.working_frame);
}

}  // namespace corvane::board_view
