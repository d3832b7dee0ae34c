// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel tests on the composed frame (the working frame): squares and coordinates in
// both views, the pieces, the move frames, the check and mate marks, the
// dragged piece left out, and the AND/OR piece drawing.
#include "board_view/renderer.h"

#include <QRandomGenerator>

#include "board_view/board_art.h"
#include "board_view/board_geometry.h"
#include "board_view_fixture.h"
#include "game/game_control.h"
#include "platform/raster_ops.h"

using namespace corvane::game;

namespace {

using corvane::board_view::mark_origin;
using corvane::board_view::piece_sheet_picture;
using corvane::board_view::silhouette_sheet_picture;

constexpr QRgb kWhiteFrame = 0xFFFFFF, kBlackFrame = 0x000000;

class RendererTest : public BoardViewTest {
 protected:
  // Whether the margin block at rect shows text, and nothing else, written
  // with the coordinates' font at (x, y).
  bool shows_glyph(const QRect& rect, const QString& text, int x, int y) const {
    QImage expected = pictures().board_picture.copy();
    corvane::platform::draw_text(expected, x, y, text, pictures().coordinate_font, Qt::white);
    return pictures().working_frame.copy(rect) == expected.copy(rect);
  }
};

bool interiors_equal(const QImage& a, const QImage& b) {
  return a.copy(4, 4, 33, 33) == b.copy(4, 4, 33, 33);
}

TEST_F(RendererTest, StartPositionInBothViews) {
  for (bool flipped : {false, true}) {
    if (view_->flipped() != flipped) view_->flip();
    // The top-left square is light in both views, its neighbour dark.
    EXPECT_EQ(working(20, 20), kLight) << flipped;
    EXPECT_EQ(working(61, 20), kDark) << flipped;
    const struct {
      int x, y, code;
    } pieces[] = {{1, 8, kWhiteRook}, {5, 8, kWhiteKing}, {4, 8, kWhiteQueen},
                  {7, 7, kWhitePawn}, {5, 1, kBlackKing}, {2, 1, kBlackKnight},
                  {4, 4, 0}};
    for (const auto& p : pieces)
      EXPECT_EQ(square_image(pictures().working_frame, p.x, p.y), expected_square(p.x, p.y, p.code))
          << "square " << p.x << "," << p.y << " flipped " << flipped;
  }
  // Flipped, White stands at the top: a1's rook in the top-right corner.
  EXPECT_EQ(mark_origin(1, 8, view_->flipped()), QPoint(305, 18));
}

TEST_F(RendererTest, CoordinatesFollowTheView) {
  const QRect above_first(18, 0, 41, 18), above_last(305, 0, 41, 18);
  const QRect beside_top(0, 18, 18, 41);
  EXPECT_TRUE(shows_glyph(above_first, "A", 35, 3));
  EXPECT_TRUE(shows_glyph(above_last, "H", 322, 3));
  EXPECT_TRUE(shows_glyph(beside_top, "8", 7, 32));
  EXPECT_FALSE(shows_glyph(above_first, "H", 35, 3))
      << "the glyph comparison must tell letters apart";
  view_->flip();
  EXPECT_TRUE(shows_glyph(above_first, "H", 35, 3));
  EXPECT_TRUE(shows_glyph(above_last, "A", 322, 3));
  EXPECT_TRUE(shows_glyph(beside_top, "1", 7, 32));
  // The clean background keeps the coordinates of the view.
  EXPECT_EQ(pictures().clean_background.copy(above_first),
            pictures().working_frame.copy(above_first));
}

TEST_F(RendererTest, FramesAfterE4) {
  set_position("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
  marks().selected_x = 5, marks().selected_y = 7;  // e2, the origin: black frame
  marks().last_move_mark_x = 5,
  marks().last_move_mark_y = 5;  // e4, the destination: white frame
  view_->redraw();
  const QPoint e2 = mark_origin(5, 7, view_->flipped()), e4 = mark_origin(5, 5, view_->flipped());
  for (int d : {0, 3}) {
    EXPECT_EQ(working(e2.x() + d, e2.y() + 20), kBlackFrame);
    EXPECT_EQ(working(e2.x() + 20, e2.y() + 40 - d), kBlackFrame);
    EXPECT_EQ(working(e4.x() + d, e4.y() + 20), kWhiteFrame);
    EXPECT_EQ(working(e4.x() + 40 - d, e4.y() + 20), kWhiteFrame);
  }
  EXPECT_EQ(working(e2.x() + 4, e2.y() + 20), kLight) << "the frame is 4 pixels wide";
  EXPECT_TRUE(
      interiors_equal(square_image(pictures().working_frame, 5, 7), expected_square(5, 7, 0)));
  EXPECT_TRUE(interiors_equal(square_image(pictures().working_frame, 5, 5),
                              expected_square(5, 5, kWhitePawn)));
  // The frame stands over the piece too: nothing else on the board changed.
  EXPECT_EQ(square_image(pictures().working_frame, 4, 7), expected_square(4, 7, kWhitePawn));
  // The frame presented is the frame composed.
  EXPECT_EQ(pictures().presented_frame.copy(0, 0, 366, 366),
            pictures().working_frame.copy(0, 0, 366, 366));
}

TEST_F(RendererTest, NoLastMoveFrameWhenItsFileIsZero) {
  view_->redraw();
  const QImage unmarked = pictures().working_frame.copy();
  marks().last_move_mark_x = 0, marks().last_move_mark_y = 5;
  view_->redraw();
  EXPECT_EQ(pictures().working_frame, unmarked);
  marks().last_move_mark_x = 4;
  view_->redraw();
  EXPECT_NE(pictures().working_frame, unmarked);
}

TEST_F(RendererTest, CheckAndMateMarkTheKingOfTheSideToMove) {
  using corvane::game::CheckSign;
  const struct Case {
    const char* status;  // the move named, whose sign is the game's shown_sign
    CheckSign sign;
    int ply_index;
    int king_x, king_y;
    QRgb corner;
  } cases[] = {
      {"Qh5+", CheckSign::kCheck, 1, 5, 1, 0x2E5F87},  // black king's light square inverted
      {"Qh4+", CheckSign::kCheck, 2, 5, 8, 0x7CBDD9},  // white king's dark square inverted
      {"Qh4#", CheckSign::kMate, 2, 5, 8, 0xFF0000},   // mated king on red
      {"Qh5#", CheckSign::kMate, 1, 5, 1, 0xFF0000},
      {"Qh5", CheckSign::kNone, 1, 5, 1, kLight},  // no sign, no mark
      {"Qh4", CheckSign::kNone, 2, 5, 8, kDark},
  };
  for (const Case& c : cases) {
    game().shown_ply = static_cast<int16_t>(c.ply_index);
    game().shown_sign = c.sign;
    view_->redraw();
    const QPoint at = mark_origin(c.king_x, c.king_y, view_->flipped());
    EXPECT_EQ(working(at.x() + 2, at.y() + 2), c.corner) << c.status;
    EXPECT_EQ(working(at.x() + 38, at.y() + 38), c.corner) << c.status;
    // The king is drawn over the mark.
    const QRgb king_pixel =
        pictures().piece_sheet.pixel(pictures().piece_cells[kWhiteKing] + QPoint(20, 30));
    if (c.king_y == 8) {
      EXPECT_EQ(working(at.x() + 20, at.y() + 30), king_pixel & 0xFFFFFF) << c.status;
    }
  }
}

TEST_F(RendererTest, DraggedPieceIsLeftOffItsSquare) {
  marks().selected_x = 5, marks().selected_y = 7;
  marks().dragged_piece = kWhitePawn;
  view_->redraw();
  QImage square = square_image(pictures().working_frame, 5, 7);
  EXPECT_TRUE(interiors_equal(square, expected_square(5, 7, 0)));
  EXPECT_EQ(square.pixel(0, 20) & 0xFFFFFF, kBlackFrame);
  EXPECT_EQ(square_image(pictures().working_frame, 4, 7), expected_square(4, 7, kWhitePawn));
  marks().dragged_piece = 0;
  view_->redraw();
  EXPECT_TRUE(interiors_equal(square_image(pictures().working_frame, 5, 7),
                              expected_square(5, 7, kWhitePawn)));
}

TEST_F(RendererTest, PieceDrawingKeepsEveryPixelOutsideTheSilhouette) {
  const QImage silhouettes = silhouette_sheet_picture();
  const QImage pieces = piece_sheet_picture();
  ASSERT_EQ(silhouettes.size(), QSize(246, 82));
  ASSERT_EQ(pieces.size(), QSize(246, 82));
  QRandomGenerator noise(7);
  for (int code = 1; code <= 12; ++code) {
    QImage background(41, 41, QImage::Format_RGB32);
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x) background.setPixel(x, y, noise.generate() | 0xFF000000);
    QImage drawn = background;
    pictures().draw_piece(drawn, code, 0, 0);
    int inside = 0;
    for (int y = 0; y < 41; ++y) {
      for (int x = 0; x < 41; ++x) {
        const QPoint cell = pictures().piece_cells[code] + QPoint(x, y);
        const QRgb mask = silhouettes.pixel(cell) & 0xFFFFFF;
        ASSERT_TRUE(mask == 0 || mask == 0xFFFFFF) << "silhouettes are black or white";
        if (mask == 0) {
          ASSERT_EQ(pieces.pixel(cell) & 0xFFFFFF, 0xFFFFFFu) << "piece sheet white outside";
          ASSERT_EQ(drawn.pixel(x, y), background.pixel(x, y)) << code << " at " << x << "," << y;
        } else {
          ++inside;
          ASSERT_EQ(drawn.pixel(x, y) & 0xFFFFFF, pieces.pixel(cell) & 0xFFFFFF);
        }
      }
    }
    EXPECT_GT(inside, 200) << "piece " << code << " has a silhouette of its own";
  }
}

}  // namespace
