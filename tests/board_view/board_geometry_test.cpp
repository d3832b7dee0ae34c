// SPDX-License-Identifier: GPL-3.0-or-later
// Squares and board pixels both ways, the border hit test, the board
// picture and the piece cells, and the piece art.
#include "board_view/board_geometry.h"

#include "board_view/board_art.h"
#include "board_view_fixture.h"
#include "core/records.h"

namespace {

using corvane::board_view::mark_origin;
using corvane::board_view::on_board_border;
using corvane::board_view::piece_origin;
using corvane::board_view::piece_sheet_picture;
using corvane::board_view::silhouette_sheet_picture;
using corvane::board_view::square_at_pixel;

// Checks the conversions between board pixels and squares against fixed values and against each
// other, in both orientations, then the pictures laid out on the same 41-pixel grid. The
// conversion and border tests call free functions and need no window. The board picture test takes
// the fixture for its initialised view, while the piece art test builds its sheets directly.
struct PixelCase {
  const char* name;
  bool flipped;
  float px, py;
  int x, y;
};

TEST(SquareAtPixel, FloorsBothWaysAndFlips) {
  // Squares are 41 pixels wide from pixel 18, so 345 gives floor(327 / 41) + 1 = 8 and 346 gives
  // 9. Pixel 0 gives floor(-18 / 41) + 1 = 0, where truncation would give 1, a square on the
  // board. Flipped, column 1 becomes 9 - 1 = 8.
  const PixelCase cases[] = {
      {"first pixel of a8", false, 18, 18, 1, 1},
      {"strip left of the board", false, 17, 100, 0, 3},
      {"far left is below zero, not square 1", false, 0, 100, 0, 3},
      {"last pixel of h1", false, 345, 345, 8, 8},
      {"first pixel right of the board", false, 346, 345, 9, 8},
      {"flipped (30, 30) is h1", true, 30, 30, 8, 8},
      {"flipped bottom right is a8", true, 345, 345, 1, 1},
  };
  for (const PixelCase& c : cases)
    EXPECT_EQ(square_at_pixel(c.px, c.py, c.flipped), QPoint(c.x, c.y)) << c.name;
}

TEST(SquareAtPixel, RoundTripsWithMarkAndPieceOrigins) {
  for (bool flipped : {false, true}) {
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) {
        const QPoint mark = mark_origin(x, y, flipped);
        EXPECT_EQ(mark, piece_origin(x, y, flipped));
        EXPECT_EQ(square_at_pixel(mark.x(), mark.y(), flipped), QPoint(x, y));
        // Offset 40 is the last pixel of a square, so with the origin both ends are pinned.
        EXPECT_EQ(square_at_pixel(mark.x() + 40, mark.y() + 40, flipped), QPoint(x, y));
      }
    }
  }
  EXPECT_EQ(mark_origin(8, 8, true), QPoint(18, 18)) << "h1 at the top left when flipped";
}

// The limits differ by side: at y 100 the border reaches x 19, two pixels into the first column of
// squares, but at x 100 it ends at y 16. A true last argument means a drag.
TEST(BoardBorder, CoordinateStripsOnlyAndNeverDuringADrag) {
  EXPECT_TRUE(on_board_border(10, 100, false));
  EXPECT_TRUE(on_board_border(100, 16, false));
  EXPECT_TRUE(on_board_border(19, 100, false));
  EXPECT_FALSE(on_board_border(20, 100, false));
  EXPECT_FALSE(on_board_border(100, 17, false));
  EXPECT_FALSE(on_board_border(100, 100, false));
  EXPECT_FALSE(on_board_border(10, 100, true));
  EXPECT_FALSE(on_board_border(100, 100, true));
}

using BoardPicturesTest = BoardViewTest;

TEST_F(BoardPicturesTest, BoardPictureAndPieceCells) {
  // The board picture: margin colour, then light where column + row is even.
  EXPECT_EQ(pictures().board_picture.size(), QSize(400, 400));
  EXPECT_EQ(pictures().board_picture.pixel(5, 5) & 0xFFFFFF, 0x590000u);
  EXPECT_EQ(pictures().board_picture.pixel(18, 18) & 0xFFFFFF, kLight);
  // The second column starts at 18 + 41 = 59, and 2 + 1 is odd, hence dark.
  EXPECT_EQ(pictures().board_picture.pixel(59, 18) & 0xFFFFFF, kDark);
  EXPECT_EQ(pictures().board_picture.pixel(345, 345) & 0xFFFFFF, kLight);
  EXPECT_EQ(pictures().colour_swatch.pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "the swatch ends red";
  EXPECT_EQ(pictures().piece_cells[kBlackKing], QPoint(205, 41));
  EXPECT_EQ(pictures().piece_cells[kWhitePawn], QPoint(0, 0));
  EXPECT_EQ(pictures().piece_cells[kBlackPawn], QPoint(0, 41));
  // Code 0 shares the white pawn's cell, so the cell origin alone cannot tell an empty square from
  // a pawn.
  EXPECT_EQ(pictures().piece_cells[0], QPoint(0, 0));
  EXPECT_EQ(pictures().presented_frame.size(), QSize(800, 800));
}

// The selection and last-move frames are stamped over the outer 4 pixels of
// a square; the pieces keep out of that band, and the black ones carry a
// light rim so that their outline reads on the dark squares.
TEST(PieceArt, PiecesKeepOutOfTheFrameBandAndBlackOnesHaveALightRim) {
  const QImage pieces = piece_sheet_picture(), silhouettes = silhouette_sheet_picture();
  ASSERT_EQ(pieces.size(), QSize(246, 82));
  ASSERT_EQ(silhouettes.size(), QSize(246, 82));
  constexpr int kBand = 4, kCell = 41;
  auto inside = [&](int x, int y) { return (silhouettes.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 6; ++col) {
      int in_band = 0, edge = 0, light_edge = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const int sx = col * kCell + x, sy = row * kCell + y;
          if (!inside(sx, sy)) continue;
          if (x < kBand || y < kBand || x >= kCell - kBand || y >= kCell - kBand) ++in_band;
          const bool on_edge = !inside(sx - 1, sy) || !inside(sx + 1, sy) || !inside(sx, sy - 1) ||
                               !inside(sx, sy + 1);
          if (!on_edge) continue;
          ++edge;
          if (qGray(pieces.pixel(sx, sy)) >= 150) ++light_edge;
        }
      }
      EXPECT_EQ(in_band, 0) << "row " << row << " column " << col;
      // A blank cell would pass the band check, and the rim check too as 0 >= 0, so it must fail
      // here.
      ASSERT_GT(edge, 0) << "row " << row << " column " << col;
      if (row == 1) {
        // Nine tenths in whole numbers: of 45 edge pixels 41 must be light, since 400 < 405 <=
        // 410.
        EXPECT_GE(light_edge * 10, edge * 9) << "black piece " << col << ": rim not light";
      }
    }
  }
}

}  // namespace
