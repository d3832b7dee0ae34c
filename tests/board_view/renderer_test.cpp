// Pixel tests on the composed frame (buffer 0): squares and coordinates in
// both views, the pieces, the move frames, the check and mate marks, the
// dragged piece left out, and the AND/OR piece drawing.
#include <QRandomGenerator>

#include "board_fixture.h"
#include "board_view/board_art.h"
#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "board_view/renderer.h"
#include "board_view/status_line.h"
#include "core/game_state.h"
#include "platform/raster_ops.h"

namespace {

using RendererTest = BoardViewTest;

constexpr QRgb kWhiteFrame = 0xFFFFFF, kBlackFrame = 0x000000;

// Whether the margin block at rect shows text, and nothing else, written
// with the coordinates' font at (x, y).
bool ShowsGlyph(const QRect& rect, const QString& text, int x, int y) {
  QImage expected = CtrlPanel.Picture1.copy();
  corvane::platform::draw_text(expected, x, y, text, CtrlPanel.bufFont, Qt::white);
  return CtrlPanel.buf[0].copy(rect) == expected.copy(rect);
}

bool InteriorsEqual(const QImage& a, const QImage& b) {
  return a.copy(4, 4, 33, 33) == b.copy(4, 4, 33, 33);
}

TEST_F(RendererTest, StartPositionInBothViews) {
  for (Truth flipped : {kFalse, kTrue}) {
    if (CtrlPanel.BoardFlipped != flipped) FlipBoard();
    // The top-left square is light in both views, its neighbour dark.
    EXPECT_EQ(Working(20, 20), kLight) << flipped;
    EXPECT_EQ(Working(61, 20), kDark) << flipped;
    const struct { int x, y, code; } pieces[] = {
        {1, 8, kWhiteRook}, {5, 8, kWhiteKing}, {4, 8, kWhiteQueen}, {7, 7, kWhitePawn},
        {5, 1, kBlackKing}, {2, 1, kBlackKnight}, {4, 4, 0}};
    for (const auto& p : pieces)
      EXPECT_EQ(SquareImage(CtrlPanel.buf[0], p.x, p.y), ExpectedSquare(p.x, p.y, p.code))
          << "square " << p.x << "," << p.y << " flipped " << flipped;
  }
  // Flipped, White stands at the top: a1's rook in the top-right corner.
  EXPECT_EQ(MarkOrigin(1, 8), QPoint(305, 18));
}

TEST_F(RendererTest, CoordinatesFollowTheView) {
  const QRect aboveFirst(18, 0, 41, 18), aboveLast(305, 0, 41, 18);
  const QRect besideTop(0, 18, 18, 41);
  EXPECT_TRUE(ShowsGlyph(aboveFirst, "A", 35, 3));
  EXPECT_TRUE(ShowsGlyph(aboveLast, "H", 322, 3));
  EXPECT_TRUE(ShowsGlyph(besideTop, "8", 7, 32));
  EXPECT_FALSE(ShowsGlyph(aboveFirst, "H", 35, 3)) << "the glyph comparison must tell letters apart";
  FlipBoard();
  EXPECT_TRUE(ShowsGlyph(aboveFirst, "H", 35, 3));
  EXPECT_TRUE(ShowsGlyph(aboveLast, "A", 322, 3));
  EXPECT_TRUE(ShowsGlyph(besideTop, "1", 7, 32));
  // The clean background keeps the coordinates of the view.
  EXPECT_EQ(CtrlPanel.buf[2].copy(aboveFirst), CtrlPanel.buf[0].copy(aboveFirst));
}

TEST_F(RendererTest, FramesAfterE4) {
  SetPosition("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
  Game.mfx = 5, Game.mfy = 7;  // e2, the origin: black frame
  Game.LastMoveMarkX = 5, Game.LastMoveMarkY = 5;  // e4, the destination: white frame
  RedrawBoard();
  const QPoint e2 = MarkOrigin(5, 7), e4 = MarkOrigin(5, 5);
  for (int d : {0, 3}) {
    EXPECT_EQ(Working(e2.x() + d, e2.y() + 20), kBlackFrame);
    EXPECT_EQ(Working(e2.x() + 20, e2.y() + 40 - d), kBlackFrame);
    EXPECT_EQ(Working(e4.x() + d, e4.y() + 20), kWhiteFrame);
    EXPECT_EQ(Working(e4.x() + 40 - d, e4.y() + 20), kWhiteFrame);
  }
  EXPECT_EQ(Working(e2.x() + 4, e2.y() + 20), kLight) << "the frame is 4 pixels wide";
  EXPECT_TRUE(InteriorsEqual(SquareImage(CtrlPanel.buf[0], 5, 7), ExpectedSquare(5, 7, 0)));
  EXPECT_TRUE(InteriorsEqual(SquareImage(CtrlPanel.buf[0], 5, 5), ExpectedSquare(5, 5, kWhitePawn)));
  // The frame stands over the piece too: nothing else on the board changed.
  EXPECT_EQ(SquareImage(CtrlPanel.buf[0], 4, 7), ExpectedSquare(4, 7, kWhitePawn));
  // The frame presented is the frame composed.
  EXPECT_EQ(CtrlPanel.buf[3].copy(0, 0, 366, 366), CtrlPanel.buf[0].copy(0, 0, 366, 366));
}

TEST_F(RendererTest, NoLastMoveFrameWhenItsFileIsZero) {
  RedrawBoard();
  const QImage unmarked = CtrlPanel.buf[0].copy();
  Game.LastMoveMarkX = 0, Game.LastMoveMarkY = 5;
  RedrawBoard();
  EXPECT_EQ(CtrlPanel.buf[0], unmarked);
  Game.LastMoveMarkX = 4;
  RedrawBoard();
  EXPECT_NE(CtrlPanel.buf[0], unmarked);
}

TEST_F(RendererTest, CheckAndMateMarkTheKingOfTheSideToMove) {
  const struct Case {
    const char* status;
    int plyIndex;
    int kingX, kingY;
    QRgb corner;
  } cases[] = {
      {"Qh5+", 1, 5, 1, 0x2E5F87},   // black king's light square inverted
      {"Qh4+", 2, 5, 8, 0x7CBDD9},   // white king's dark square inverted
      {"Qh4#", 2, 5, 8, 0xFF0000},   // mated king on red
      {"Qh5#", 1, 5, 1, 0xFF0000},
      {"Qh5", 1, 5, 1, kLight},      // no sign, no mark
      {"Qh4+!", 2, 5, 8, kDark},     // only the last character counts
  };
  for (const Case& c : cases) {
    Game.PlyIndex = static_cast<int16_t>(c.plyIndex);
    ShowMoveStatus(c.status);
    RedrawBoard();
    const QPoint at = MarkOrigin(c.kingX, c.kingY);
    EXPECT_EQ(Working(at.x() + 2, at.y() + 2), c.corner) << c.status;
    EXPECT_EQ(Working(at.x() + 38, at.y() + 38), c.corner) << c.status;
    // The king is drawn over the mark.
    const QRgb kingPixel = CtrlPanel.o_ppic.pixel(PieceSpriteOrigin[kWhiteKing] + QPoint(20, 30));
    if (c.kingY == 8) {
      EXPECT_EQ(Working(at.x() + 20, at.y() + 30), kingPixel & 0xFFFFFF) << c.status;
    }
  }
}

TEST_F(RendererTest, DraggedPieceIsLeftOffItsSquare) {
  Game.mfx = 5, Game.mfy = 7;
  Game.pieceMov = kWhitePawn;
  RedrawBoard();
  QImage square = SquareImage(CtrlPanel.buf[0], 5, 7);
  EXPECT_TRUE(InteriorsEqual(square, ExpectedSquare(5, 7, 0)));
  EXPECT_EQ(square.pixel(0, 20) & 0xFFFFFF, kBlackFrame);
  EXPECT_EQ(SquareImage(CtrlPanel.buf[0], 4, 7), ExpectedSquare(4, 7, kWhitePawn));
  Game.pieceMov = 0;
  RedrawBoard();
  EXPECT_TRUE(InteriorsEqual(SquareImage(CtrlPanel.buf[0], 5, 7), ExpectedSquare(5, 7, kWhitePawn)));
}

TEST_F(RendererTest, PieceDrawingKeepsEveryPixelOutsideTheSilhouette) {
  const QImage silhouettes = SilhouetteSheetPicture();
  const QImage pieces = PieceSheetPicture();
  ASSERT_EQ(silhouettes.size(), QSize(246, 82));
  ASSERT_EQ(pieces.size(), QSize(246, 82));
  QRandomGenerator noise(7);
  for (int code = 1; code <= 12; ++code) {
    QImage background(41, 41, QImage::Format_RGB32);
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x) background.setPixel(x, y, noise.generate() | 0xFF000000);
    QImage drawn = background;
    DrawPiece(drawn, code, 0, 0);
    int inside = 0;
    for (int y = 0; y < 41; ++y) {
      for (int x = 0; x < 41; ++x) {
        const QPoint cell = PieceSpriteOrigin[code] + QPoint(x, y);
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
