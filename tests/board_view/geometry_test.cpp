// Squares and board pixels both ways, the border hit test, the piece cells,
// and the zoom: the window's client area, the board image and the parts'
// places at each zoom, and the zoom stored across starts.
#include <QAction>
#include <QLabel>
#include <map>

#include "board_fixture.h"
#include "board_view/board_art.h"
#include "board_view/board_canvas.h"
#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "core/game_state.h"
#include "platform/settings_store.h"

namespace {

// An expected 0 or 9 means a pixel just off the board, which is reported as such and not moved to
// the nearest square.
struct PixelCase {
  const char* name;
  bool flipped;
  float px, py;
  int x, y;
};

// A pixel becomes floor((p - 18) / 41) + 1. Row pixel 100 gives 82 / 41 = 2, so row 3, and column
// pixel 17 gives a negative quotient, so 0. A flipped board takes the result from 9, which turns
// the bottom right corner from square (8, 8) into (1, 1).
TEST(SquareAtPixel, FloorsBothWaysAndFlips) {
  const PixelCase cases[] = {
      {"first pixel of a8", false, 18, 18, 1, 1},
      {"strip left of the board", false, 17, 100, 0, 3},
      {"far left is below zero, not square 1", false, 0, 100, 0, 3},
      {"last pixel of h1", false, 345, 345, 8, 8},
      {"first pixel right of the board", false, 346, 345, 9, 8},
      {"flipped (30, 30) is h1", true, 30, 30, 8, 8},
      {"flipped bottom right is a8", true, 345, 345, 1, 1},
  };
  for (const PixelCase& c : cases) {
    // SquareAtPixel takes no direction argument but reads this global, so it is set for each case
    // and put back after the loop for the tests that follow.
    CtrlPanel.BoardFlipped = ToTruth(c.flipped);
    EXPECT_EQ(SquareAtPixel(c.px, c.py), QPoint(c.x, c.y)) << c.name;
  }
  CtrlPanel.BoardFlipped = kFalse;
}

// Both conversions read the same global direction, so each of the 64 squares is tried with it off
// and on.
TEST(SquareAtPixel, RoundTripsWithMarkAndPieceOrigins) {
  for (Truth flipped : {kFalse, kTrue}) {
    CtrlPanel.BoardFlipped = flipped;
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) {
        const QPoint mark = MarkOrigin(x, y);
        EXPECT_EQ(mark, PieceOrigin(x, y));
        EXPECT_EQ(SquareAtPixel(mark.x(), mark.y()), QPoint(x, y));
        // Together with the line above this tests the first and last pixel of the square, where an
        // error of one would show.
        EXPECT_EQ(SquareAtPixel(mark.x() + 40, mark.y() + 40), QPoint(x, y));
      }
    }
  }
  CtrlPanel.BoardFlipped = kTrue;
  EXPECT_EQ(MarkOrigin(8, 8), QPoint(18, 18)) << "h1 at the top left when flipped";
  CtrlPanel.BoardFlipped = kFalse;
}

TEST(BoardBorder, CoordinateStripsOnlyAndNeverDuringADrag) {
  // BoardBorder looks at the global drag state, so a piece left in hand by another test would
  // change the answers.
  Game = GameState{};
  EXPECT_TRUE(IsTrue(BoardBorder(10, 100)));
  EXPECT_TRUE(IsTrue(BoardBorder(100, 16)));
  // Column 19 still counts as border while row 17 does not, so the two limits are tested
  // separately.
  EXPECT_TRUE(IsTrue(BoardBorder(19, 100)));
  EXPECT_FALSE(IsTrue(BoardBorder(20, 100)));
  EXPECT_FALSE(IsTrue(BoardBorder(100, 17)));
  EXPECT_FALSE(IsTrue(BoardBorder(100, 100)));
  // A piece in hand is what makes a drag here; the strip pixel that was border above is then no
  // longer one.
  Game.pieceMov = kWhitePawn;
  EXPECT_FALSE(IsTrue(BoardBorder(10, 100)));
  EXPECT_FALSE(IsTrue(BoardBorder(100, 100)));
  Game = GameState{};
}

// Each measure is the 100 percent one times the zoom. At 75 percent the image is 366 * 0.75 =
// 274.5, which goes to the even 274, while the height 362 * 0.75 = 271.5 goes to 272. At 250
// percent the width 902.5 becomes 902.
TEST(LayoutAtZoom, ZoomsTheDesignAndRoundsHalvesToEven) {
  struct Case {
    int index;
    QSize client, image;
    QRect status;
    // The icons start one pixel above the strip's top: -1 * 1.5 = -1.5 and -1 * 2.5 = -2.5 both
    // round to the even -2.
    int iconTop;
  } cases[] = {
      {0, {271, 272}, {274, 274}, {135, 260, 115, 13}, -1},
      {1, {361, 362}, {366, 366}, {180, 346, 153, 17}, -1},
      {2, {451, 452}, {458, 458}, {225, 432, 191, 21}, -1},
      {3, {542, 543}, {549, 549}, {270, 519, 230, 26}, -2},
      {7, {902, 905}, {915, 915}, {450, 865, 382, 42}, -2},
  };
  for (const Case& c : cases) {
    const WindowLayout layout = LayoutAtZoom(c.index);
    EXPECT_EQ(layout.client.size(), c.client) << c.index;
    EXPECT_EQ(layout.boardImage.size(), c.image) << c.index;
    EXPECT_EQ(layout.status, c.status) << c.index;
    for (const QRect& image : layout.poke) EXPECT_EQ(image.top(), c.iconTop) << c.index;
  }
  // Entry 1 is 100 percent, so these are the unscaled places from which the others are worked out.
  const WindowLayout design = LayoutAtZoom(1);
  EXPECT_EQ(design.strip, QRect(25, 347, 128, 16));
  EXPECT_EQ(design.poke[5], QRect(112, -1, 16, 16));
  EXPECT_EQ(design.markers[0], QRect(349, 328, 9, 9));
  EXPECT_EQ(design.markers[1], QRect(349, 32, 9, 9));
}

using ZoomTest = BoardViewTest;

TEST_F(ZoomTest, SizesTheWindowAndPlacesItsPartsBothWays) {
  // The information panel's centred corner, with the division floored.
  const std::map<int, QPoint> panelAt{{7, {313, 316}}, {0, {-2, -1}}, {1, {43, 44}}};
  // The order makes the window grow first, then shrink to the smallest size and grow again, so a
  // size limit left from one zoom would show at the next.
  for (int index : {7, 0, 1}) {
    vw_Click(static_cast<int16_t>(index));
    const WindowLayout layout = LayoutAtZoom(index);
    EXPECT_EQ(parts.client->size(), layout.client.size()) << index;
    EXPECT_EQ(Canvas()->Image().size(), layout.boardImage.size()) << index;
    EXPECT_EQ(parts.Picture2->geometry(), layout.strip) << index;
    EXPECT_FALSE(parts.Picture2->isHidden());
    EXPECT_EQ(parts.poke[3]->geometry(), layout.poke[3]) << index;
    EXPECT_EQ(parts.mdis->geometry(), layout.status) << index;
    EXPECT_EQ(parts.Picture4[1]->geometry(), layout.markers[1]) << index;
    // The table gives the font size in points; at 96 pixels and 72 points to the inch, 9 points
    // would be 12 pixels.
    EXPECT_EQ(parts.mdis->font().pixelSize(), qRound(kZoomTable[index].fontSize * 96 / 72.0));
    // The items act as a group: choosing one has to clear the seven others.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(parts.vw[i]->isChecked(), i == index);
    // At 75 percent the panel is higher than the client: (272 - 273) / 2 is -0.5, floored to -1,
    // where plain integer division would give 0.
    EXPECT_EQ(parts.Picture1->pos(), panelAt.at(index)) << index;
  }
}

TEST_F(ZoomTest, PresentsTheBoardStretchedAt250Percent) {
  vw_Click(7);
  const QImage& image = Canvas()->Image();
  // Stops the test on a wrong size, since the pixels read below would then lie elsewhere or
  // outside.
  ASSERT_EQ(image.size(), QSize(915, 915));
  // The middle of the empty light square a6 (board pixels 18..58, 100..140).
  EXPECT_EQ(image.pixel(qRound(38 * 2.5), qRound(120 * 2.5)) & 0xFFFFFF, kLight);
  // The middle of b6: its columns start at 59, and 59 + 20 = 79. Column 2 + row 3 is odd, so the
  // square is dark.
  EXPECT_EQ(image.pixel(qRound(79 * 2.5), qRound(120 * 2.5)) & 0xFFFFFF, kDark);
}

TEST_F(ZoomTest, StoredZoomIsRestoredAndGarbageOpensAt100Percent) {
  vw_Click(3);
  // The click alone has stored the entry's index as text; nothing else is called to save it.
  EXPECT_EQ(corvane::platform::read_setting("Corvane Chess", "Settings", "WSize", ""), "3");
  // Changes the factor without touching the store, so the 1.5 expected below can only come from
  // reading the setting back.
  CtrlPanel.ZoomFactor = 1;
  ploca();
  EXPECT_EQ(CtrlPanel.ZoomFactor, 1.5f);
  EXPECT_EQ(parts.poke[0]->y(), -2);
  EXPECT_TRUE(parts.vw[3]->isChecked());

  // Text that is no number, an index past the last entry 7, a negative one and an empty value all
  // have to lead to 100 percent.
  for (const char* garbage : {"abc", "9", "-1", ""}) {
    corvane::platform::write_setting("Corvane Chess", "Settings", "Wsize", garbage);
    // Moves away from 100 percent, so that the result below is the work of ploca. The click stores
    // its own index, which is why the bad value is written again after it.
    vw_Click(5);
    corvane::platform::write_setting("Corvane Chess", "Settings", "Wsize", garbage);
    ploca();
    EXPECT_EQ(CtrlPanel.ZoomFactor, 1.0f) << garbage;
    EXPECT_EQ(parts.client->size(), QSize(361, 362)) << garbage;
  }
}

TEST_F(ZoomTest, BoardPictureAndPieceCells) {
  // The board picture: margin colour, then light where column + row is even.
  EXPECT_EQ(CtrlPanel.Picture1.size(), QSize(400, 400));
  EXPECT_EQ(CtrlPanel.Picture1.pixel(5, 5) & 0xFFFFFF, 0x590000u);
  // The first pixel of a8, where column 1 + row 1 is even. Pixel 59 on the next line is one square
  // further right, so the sum is odd and the colour dark.
  EXPECT_EQ(CtrlPanel.Picture1.pixel(18, 18) & 0xFFFFFF, kLight);
  EXPECT_EQ(CtrlPanel.Picture1.pixel(59, 18) & 0xFFFFFF, kDark);
  EXPECT_EQ(CtrlPanel.Picture1.pixel(345, 345) & 0xFFFFFF, kLight);
  EXPECT_EQ(CtrlPanel.pquad2.pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "the swatch ends red";
  // The sprite sheet has Black in its second row, 41 pixels down, and the king in the sixth
  // column, 205 pixels in.
  EXPECT_EQ(PieceSpriteOrigin[kBlackKing], QPoint(205, 41));
  EXPECT_EQ(PieceSpriteOrigin[kWhitePawn], QPoint(0, 0));
  EXPECT_EQ(PieceSpriteOrigin[kBlackPawn], QPoint(0, 41));
  // Code 0 is the empty square; its entry stays at the origin, the same as the white pawn's, so
  // callers have to test for 0 before they draw.
  EXPECT_EQ(PieceSpriteOrigin[0], QPoint(0, 0));
  EXPECT_EQ(CtrlPanel.buf[3].size(), QSize(800, 800));
}

// The selection and last-move frames are stamped over the outer 4 pixels of
// a square; the pieces keep out of that band, and the black ones carry a
// light rim so that their outline reads on the dark squares.
TEST(PieceArt, PiecesKeepOutOfTheFrameBandAndBlackOnesHaveALightRim) {
  const QImage pieces = PieceSheetPicture(), silhouettes = SilhouetteSheetPicture();
  // The loops below take 6 x 2 cells of 41 pixels for granted, so another size ends the test here.
  ASSERT_EQ(pieces.size(), QSize(246, 82));
  ASSERT_EQ(silhouettes.size(), QSize(246, 82));
  constexpr int kBand = 4, kCell = 41;
  // White in the silhouette sheet means part of the piece, whatever colour the piece sheet has
  // there.
  auto inside = [&](int x, int y) { return (silhouettes.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 6; ++col) {
      int inBand = 0, edge = 0, lightEdge = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          const int sx = col * kCell + x, sy = row * kCell + y;
          if (!inside(sx, sy)) continue;
          // With 41 pixel cells the band is offsets 0..3 and 37..40, on either axis.
          if (x < kBand || y < kBand || x >= kCell - kBand || y >= kCell - kBand) ++inBand;
          // One direct neighbour outside the silhouette is enough to make this an outline pixel.
          const bool onEdge = !inside(sx - 1, sy) || !inside(sx + 1, sy) ||
                              !inside(sx, sy - 1) || !inside(sx, sy + 1);
          if (!onEdge) continue;
          ++edge;
          // Light is judged by grey value, so the rim may have any tint as long as it reaches 150.
          if (qGray(pieces.pixel(sx, sy)) >= 150) ++lightEdge;
        }
      }
      EXPECT_EQ(inBand, 0) << "row " << row << " column " << col;
      // An empty cell would have no outline and pass the nine-tenths check below with 0 >= 0.
      ASSERT_GT(edge, 0) << "row " << row << " column " << col;
      // Only the second row is checked, because it holds the black pieces; multiplying both sides
      // keeps the nine-tenths test in whole numbers.
      if (row == 1)
        EXPECT_GE(lightEdge * 10, edge * 9) << "black piece " << col << ": rim not light";
    }
  }
}

}  // namespace
