/*
 * Builds the board view's pictures and buffers and draws single pieces from two sheets. The
 * constructor loads the designs; create_buffers, build_board_picture and prepare_piece_sheets then
 * fill in the rest, and draw_piece gives proper results only after the last of these. Drawing
 * takes two passes, an AND that keeps the background around the piece and an OR that puts in its
 * colours.
 */
#include "board_view/board_pictures.h"

#include "board_view/board_art.h"
#include "board_view/board_geometry.h"
#include "platform/fonts.h"
#include "platform/raster_ops.h"

namespace corvane::board_view {

namespace {

QImage black_picture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  return picture;
}

}  // namespace

BoardPictures::BoardPictures()
    : piece_sheet(piece_sheet_picture()),
      silhouette_sheet(silhouette_sheet_picture()),
      frame_stamp(frame_stamp_picture()),
      colour_swatch(41, 41, QImage::Format_RGB32),
      working_frame(black_picture(400, 400)),
      coordinate_font(corvane::platform::design_font(corvane::platform::FontFace::kArial,
                                                     9 * kBoardGeometry.base_scale, true)) {
  colour_swatch.fill(QColor(255, 0, 0));
}

void BoardPictures::create_buffers() {
  scratch = working_frame.copy();
  clean_background = working_frame.copy();
  presented_frame = black_picture(800, 800);
  copy_picture(presented_frame, working_frame);
}

void BoardPictures::build_board_picture() {
  board_picture = QImage(400, 400, QImage::Format_RGB32);
  board_picture.fill(QColor(89, 0, 0));
  // Columns outside, rows inside; the colour alternates along a column and
  // once more between columns, so that c + r even is light.
  const int size = static_cast<int>(kBoardGeometry.piece_size);
  bool light = true;
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      set_swatch_colour(light ? QColor(209, 160, 120) : QColor(131, 66, 38));
      corvane::platform::transfer_block(board_picture, 41 * c + 18, 41 * r + 18, size, size,
                                        colour_swatch, 0, 0, corvane::platform::RasterOp::kCopy);
      // Eight flips bring the colour back to where the column began, so the extra flip after the
      // inner loop makes the next column start with the other one: column 0 starts light, column 1
      // dark.
      light = !light;
    }
    light = !light;
  }
  // The loop leaves the swatch dark or light brown, so it is set back to the red that it holds
  // outside this method.
  set_swatch_colour(QColor(255, 0, 0));
}

void BoardPictures::prepare_piece_sheets() {
  // White outline AND piece sheet leaves the piece's own colours, and black stays black. Repeating
  // the step changes nothing.
  corvane::platform::transfer_block(silhouette_sheet, 0, 0, silhouette_sheet.width(),
                                    silhouette_sheet.height(), piece_sheet, 0, 0,
                                    corvane::platform::RasterOp::kAnd);
  // Codes 1 to 6 lie in the top row and 7 to 12 in the row below: code 6 is at (205, 0), code 8 at
  // (41, 41).
  for (int k = 1; k <= 12; ++k)
    piece_cells[k] = k <= 6 ? QPoint(41 * (k - 1), 0) : QPoint(41 * (k - 7), 41);
}

void BoardPictures::draw_piece(QImage& dest, int code, int x, int y) const {
  // The test only guards the array. Codes 0 and 13 to 16 pass it and share cell (0, 0) with code
  // 1, so callers must leave out empty squares themselves.
  if (code < 0 || code >= static_cast<int>(piece_cells.size())) return;
  const QPoint cell = piece_cells[code];
  const int size = static_cast<int>(kBoardGeometry.piece_size);
  corvane::platform::transfer_block(dest, x, y, size, size, piece_sheet, cell.x(), cell.y(),
                                    corvane::platform::RasterOp::kAnd);
  corvane::platform::transfer_block(dest, x, y, size, size, silhouette_sheet, cell.x(), cell.y(),
                                    corvane::platform::RasterOp::kOr);
}

void copy_picture(QImage& dest, const QImage& src) {
  corvane::platform::transfer_block(dest, 0, 0, dest.width(), dest.height(), src, 0, 0,
                                    corvane::platform::RasterOp::kCopy);
}

}  // namespace corvane::board_view
