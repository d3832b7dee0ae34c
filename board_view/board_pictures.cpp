// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/board_pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "board_view/board_art.h"
#include "board_view/board_geometry.h"
#include "platform/fonts.h"
#include "platform/raster_ops.h"

namespace corvane::board_view {

namespace {

constexpr int kCell = 41;         // a cell of the piece sheets, board pixels
constexpr int kArtCell = 6 * 41;  // a cell of the large piece art

// A new QImage holds undefined pixels, hence the fill.
QImage black_picture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::black);
  return picture;
}

// A black square picture of side board pixels at the scale.
QImage black_square(int side, float scale) {
  const int pixels = to_device(side, scale);
  return black_picture(pixels, pixels);
}

}  // namespace

// Only working_frame exists from the start. board_picture, presented_frame and design_sprites_
// stay null until their build steps have run, and the setters test for null to tell whether there
// is anything to remake.
BoardPictures::BoardPictures()
    : piece_sheet(piece_sheet_picture()),
      silhouette_sheet(silhouette_sheet_picture()),
      piece_art(piece_art_picture()),
      frame_stamp(frame_stamp_picture()),
      colour_swatch(kCell, kCell, QImage::Format_RGB32),
      working_frame(black_picture(400, 400)),
      coordinate_font(corvane::platform::design_font(corvane::platform::FontFace::kArial,
                                                     9 * kBoardGeometry.base_scale, true)) {
  colour_swatch.fill(QColor(255, 0, 0));
}

void BoardPictures::set_colours(const BoardColours& chosen) {
  // Only the address is kept, so the set must outlive this object, as those in kBoardColourSets
  // do.
  colours_ = &chosen;
  if (!board_picture.isNull()) build_board_picture();
}

void BoardPictures::set_pieces(const PieceSet& chosen) {
  pieces_ = &chosen;
  // Both sheets are loaded afresh because prepare_piece_sheets overwrites silhouette_sheet. Run
  // again on the same sheets, it would take the black parts of a piece for the area outside it and
  // make them transparent.
  piece_sheet = piece_sheet_picture(chosen);
  silhouette_sheet = silhouette_sheet_picture(chosen);
  piece_art = piece_art_picture(chosen);
  if (!design_sprites_.isNull()) prepare_piece_sheets();
}

void BoardPictures::set_scale(float device_scale) {
  if (device_scale == scale) return;
  scale = device_scale;
  // Large enough for the largest square at the scale.
  const int swatch = static_cast<int>(std::ceil(kBoardGeometry.mark_size * scale));
  // At scale 1.3 a square is 53.3 pixels, and its rounded edges make it 53 or 54 wide, so the
  // swatch gets 54. A smaller one could not cover the wider squares in a one-to-one transfer.
  colour_swatch = QImage(swatch, swatch, QImage::Format_RGB32);
  colour_swatch.fill(QColor(255, 0, 0));
  if (!board_picture.isNull()) build_board_picture();
  if (!presented_frame.isNull()) {
    working_frame = black_square(400, scale);
    create_buffers();
  }
  // Before the sheets are prepared there is nothing to rescale; prepare_piece_sheets makes the
  // sprites itself, at the scale then set.
  if (!design_sprites_.isNull()) scale_piece_sprites();
}

void BoardPictures::create_buffers() {
  // copy() duplicates the pixels, so drawing in one buffer does not show in another.
  scratch = working_frame.copy();
  clean_background = working_frame.copy();
  // At least 800 x 800 pixels, and the working frame's size at any scale.
  const int side = std::max(800, working_frame.width());
  // A working frame 400 pixels wide gives a side of 800, one of 1000 a side of 1000.
  presented_frame = black_picture(side, side);
  copy_picture(presented_frame, working_frame);
}

void BoardPictures::build_board_picture() {
  board_picture = black_square(400, scale);
  board_picture.fill(colours_->margin);
  // Columns outside, rows inside; the colour alternates along a column and
  // once more between columns, so that c + r even is light.
  const int size = static_cast<int>(kBoardGeometry.piece_size);
  bool light = true;
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      set_swatch_colour(light ? colours_->light : colours_->dark);
      // At scale 1.3 the first column runs from 23 to 77 and the second from 77 to 130. They share
      // an edge, though one is 54 pixels wide and the other 53.
      const QRect square = to_device(QRect(41 * c + 18, 41 * r + 18, size, size), scale);
      corvane::platform::transfer_block(board_picture, square.x(), square.y(), square.width(),
                                        square.height(), colour_swatch, 0, 0,
                                        corvane::platform::RasterOp::kCopy);
      light = !light;
    }
    // Eight changes within a column bring light back to its value at r = 0. Without this extra
    // one, all columns would start light and the board would show stripes.
    light = !light;
  }
  set_swatch_colour(QColor(255, 0, 0));
}

void BoardPictures::prepare_piece_sheets() {
  // The silhouettes as alpha, taken before the AND changes their sheet.
  design_sprites_ = QImage(piece_sheet.size(), QImage::Format_ARGB32_Premultiplied);
  // Alpha is 255 inside a silhouette and 0 outside it, so the premultiplied colours equal the
  // plain ones and can be written unchanged.
  for (int y = 0; y < piece_sheet.height(); ++y)
    for (int x = 0; x < piece_sheet.width(); ++x)
      design_sprites_.setPixel(x, y,
                               (silhouette_sheet.pixel(x, y) & 0xFFFFFF) != 0
                                   ? piece_sheet.pixel(x, y) | 0xFF000000
                                   : 0);
  corvane::platform::transfer_block(silhouette_sheet, 0, 0, silhouette_sheet.width(),
                                    silhouette_sheet.height(), piece_sheet, 0, 0,
                                    corvane::platform::RasterOp::kAnd);
  // Codes 1 to 6 lie in the upper row and 7 to 12 in the lower: code 9 gets (82, 41), the third
  // cell of the second row.
  for (int k = 1; k <= 12; ++k)
    piece_cells[k] = k <= 6 ? QPoint(41 * (k - 1), 0) : QPoint(41 * (k - 7), 41);
  scale_piece_sprites();
}

// At scale 1 the design sheets' own pixels; at any other scale the large
// art, scaled down once with smoothing, so that its lines stay as sharp as
// the screen's pixels allow.
void BoardPictures::scale_piece_sprites() {
  const int side = sprite_side();
  // Sprite i belongs to piece code i + 1: i = 8 gives column 2 and row 1, the cell of code 9. The
  // large art must keep the same order as the sheets.
  for (int i = 0; i < 12; ++i) {
    const int col = i % 6, row = i / 6;
    piece_sprites_[i] =
        scale == 1 ? design_sprites_.copy(col * kCell, row * kCell, kCell, kCell)
                   : piece_art.copy(col * kArtCell, row * kArtCell, kArtCell, kArtCell)
                         .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
}

int BoardPictures::sprite_side() const { return to_device(kBoardGeometry.piece_size, scale); }

// Codes 0 and 13 to 16 pass the range test with the cell (0, 0) and so select the same sprite as
// code 1.
void BoardPictures::draw_piece(QImage& dest, int code, int x, int y) const {
  if (code < 0 || code >= static_cast<int>(piece_cells.size())) return;
  const QPoint cell = piece_cells[code];
  // Turns the sheet position back into a sprite index: (82, 41) gives 2 + 6 * 1 = 8. The cells
  // stay in design pixels at any scale, so the divisor is kCell.
  const QImage& sprite = piece_sprites_[cell.x() / kCell + 6 * (cell.y() / kCell)];
  QPainter painter(&dest);
  painter.drawImage(x, y, sprite);
}

QImage BoardPictures::frame_stamp_at(QSize size) const {
  // QImage shares its pixels until one holder writes, so stamp_last_move_frame can recolour the
  // result without touching frame_stamp.
  if (size == frame_stamp.size()) return frame_stamp;
  return frame_stamp.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void BoardPictures::stamp_last_move_frame(QImage& dest, const QRect& square) const {
  using corvane::platform::RasterOp;
  using corvane::platform::transfer_block;
  QImage stamp = frame_stamp_at(square.size());
  // Merge-paint ORs the inverted stamp into dest: the black band inverts to white and covers, the
  // white interior inverts to black and changes nothing.
  transfer_block(dest, square.x(), square.y(), square.width(), square.height(), stamp, 0, 0,
                 RasterOp::kMergePaint);
  const QRgb tint = colours_->last_move_frame.rgb();
  // ANDing with white would leave the band as it is, so a white frame is finished here.
  if (tint == qRgb(255, 255, 255)) return;
  for (int y = 0; y < stamp.height(); ++y) {
    // Reading a line as QRgb needs a stamp with 32 bits per pixel.
    auto* line = reinterpret_cast<QRgb*>(stamp.scanLine(y));
    for (int x = 0; x < stamp.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0) line[x] = tint;
  }
  // The band in dest is white by now, so AND leaves exactly the tint there, while the stamp's
  // white interior keeps dest's own pixels. Without the merge-paint first, the tint would mix with
  // the square's colour.
  transfer_block(dest, square.x(), square.y(), square.width(), square.height(), stamp, 0, 0,
                 RasterOp::kAnd);
}

void copy_picture(QImage& dest, const QImage& src) {
  corvane::platform::transfer_block(dest, 0, 0, dest.width(), dest.height(), src, 0, 0,
                                    corvane::platform::RasterOp::kCopy);
}

}  // namespace corvane::board_view
