// The board view's pictures and its four off-screen buffers, all in board
// pixels: the board picture (squares on the margin colour), the two piece
// sheets and how single pieces are cut from them, the frame stamp and the
// colour swatch of the marks.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <array>

namespace corvane::board_view {

struct BoardPictures {
  // Takes the design pictures; the working frame starts black, 400 x 400.
  BoardPictures();

  // Makes the scratch, clean background and presented frame copies of the
  // working frame; the presented frame is enlarged to 800 x 800.
  void create_buffers();
  // Paints the 64 squares on the margin colour; light where column + row is
  // even. The swatch ends red.
  void build_board_picture();
  // ANDs the piece sheet onto the silhouette sheet, which then holds each
  // piece in its colours on black, and fills piece_cells.
  void prepare_piece_sheets();
  void set_swatch_colour(const QColor& colour) { colour_swatch.fill(colour); }
  // Draws the piece of code at (x, y) of dest: the piece sheet's cell with
  // AND, then the silhouette sheet's with OR, so that every pixel outside
  // the piece's silhouette keeps its colour. Codes above 16 draw nothing.
  void draw_piece(QImage& dest, int code, int x, int y) const;

  QImage board_picture;     // 400 x 400
  QImage piece_sheet;       // pieces on white: the AND mask
  QImage silhouette_sheet;  // white outlines on black; after prepare_piece_sheets the OR image
  QImage frame_stamp;       // black frame 4 pixels wide, white interior
  QImage colour_swatch;     // red, except while build_board_picture paints with it

  QImage working_frame;     // the frame being composed
  QImage scratch;           // the frame without the moving or dragged piece
  QImage clean_background;  // squares and coordinates, no pieces or marks
  QImage presented_frame;   // the last finished frame, stretched onto the window
  QFont coordinate_font;    // the working frame's font for the coordinates

  // Top-left pixel of each piece code's cell in both sheets; codes 0 and
  // 13..16 stay (0, 0).
  std::array<QPoint, 17> piece_cells{};
};

// Whole-picture copy: src to dest at (0, 0), over dest's full size.
void copy_picture(QImage& dest, const QImage& src);

}  // namespace corvane::board_view
