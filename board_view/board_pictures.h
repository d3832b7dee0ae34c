// SPDX-License-Identifier: GPL-3.0-or-later
// The board view's pictures and its four off-screen buffers: the board
// picture (squares on the margin colour), the two piece sheets and how
// single pieces are cut from them, the frame stamp and the colour swatch of
// the marks. The pictures and buffers hold scale pixels per board pixel, so
// that the board is drawn at the screen's own pixels; at scale 1 they are
// the design pictures as they are. The squares, the margin and the pieces
// are those of the chosen colour and piece sets.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

#include "board_view/board_theme.h"

namespace corvane::board_view {

struct BoardPictures {
  // Takes the design pictures; the working frame starts black, 400 x 400
  // board pixels.
  BoardPictures();

  // The colours of the squares, the margin and the marks; remakes the board
  // picture once it exists. The caller rebuilds the background and redraws.
  void set_colours(const BoardColours& chosen);
  const BoardColours& colours() const { return *colours_; }
  // Takes the set's pictures and, once the sheets are prepared, prepares
  // them again. The caller redraws.
  void set_pieces(const PieceSet& chosen);
  const PieceSet& pieces() const { return *pieces_; }

  // Device pixels per board pixel: the zoom times the screen's device pixel
  // ratio. Resizes the swatch, rescales the piece sprites, and remakes the
  // board picture and the buffers once they exist; the caller rebuilds the
  // background and redraws.
  void set_scale(float device_scale);
  // Makes the scratch, clean background and presented frame copies of the
  // working frame; the presented frame is enlarged to at least 800 x 800
  // pixels.
  void create_buffers();
  // Paints the 64 squares of the colour set on its margin colour; light
  // where column + row is even. The swatch ends red.
  void build_board_picture();
  // ANDs the piece sheet onto the silhouette sheet, which then holds each
  // piece in its colours on black, fills piece_cells and makes the sprites.
  void prepare_piece_sheets();
  void set_swatch_colour(const QColor& colour) { colour_swatch.fill(colour); }
  // Draws the piece of code with its top-left corner at pixel (x, y) of
  // dest: inside the piece's silhouette the piece's colours, outside it
  // dest's own (at scale 1 exactly what the piece sheet with AND and the
  // silhouette sheet with OR give). Codes above 16 draw nothing.
  void draw_piece(QImage& dest, int code, int x, int y) const;
  // Side of a drawn piece in pixels.
  int sprite_side() const;
  // The frame stamp at size, scaled without smoothing: the raster
  // operations that stamp it must meet only black and white.
  QImage frame_stamp_at(QSize size) const;
  // Frames the block square of dest in the last-move colour, over the
  // frame stamp's band, leaving its inside as it was: merge-paint makes the
  // band white, and AND with the stamp in the colour tints it.
  void stamp_last_move_frame(QImage& dest, const QRect& square) const;

  float scale = 1;
  QImage board_picture;     // 400 x 400 board pixels
  QImage piece_sheet;       // pieces on white: the AND mask
  QImage silhouette_sheet;  // white outlines on black; after prepare_piece_sheets the OR image
  QImage piece_art;         // the pieces six times larger on transparency, smoothed edges
  QImage frame_stamp;       // black frame 4 pixels wide, white interior
  QImage colour_swatch;     // red, except while build_board_picture paints with it

  QImage working_frame;     // the frame being composed
  QImage scratch;           // the frame without the moving or dragged piece
  QImage clean_background;  // squares and coordinates, no pieces or marks
  QImage presented_frame;   // the last finished frame, shown on the window
  QFont coordinate_font;    // the working frame's font for the coordinates, at scale 1

  // Top-left pixel of each piece code's cell in both sheets; codes 0 and
  // 13..16 stay (0, 0).
  std::array<QPoint, 17> piece_cells{};

 private:
  void scale_piece_sprites();

  const BoardColours* colours_ = &kBoardColourSets.front();
  const PieceSet* pieces_ = &kPieceSets.front();

  QImage design_sprites_;  // the piece sheet with its silhouettes as alpha
  // The twelve cells of the sheets at the scale, row by row, with alpha.
  std::array<QImage, 12> piece_sprites_;
};

// Whole-picture copy: src to dest at (0, 0), over dest's full size.
void copy_picture(QImage& dest, const QImage& src);

}  // namespace corvane::board_view
