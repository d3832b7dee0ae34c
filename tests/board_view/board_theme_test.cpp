// SPDX-License-Identifier: GPL-3.0-or-later
// The colour and piece sets: what each paints at 100 % and 250 % (and, run
// again at device pixel ratio 2, at the screen's own pixels), the marks
// readable on each, and the design's sets as the default and the fallback.
#include "board_view/board_theme.h"

#include <QPainter>
#include <cmath>

#include "board_view/board_art.h"
#include "board_view/board_geometry.h"
#include "board_view/zoom.h"
#include "board_view_fixture.h"

using corvane::board_view::board_colours_named;
using corvane::board_view::BoardColours;
using corvane::board_view::kBoardColourSets;
using corvane::board_view::kPieceSets;
using corvane::board_view::mark_origin;
using corvane::board_view::piece_set_named;
using corvane::board_view::to_device;

namespace {

constexpr const char* kEmptyBoard = "8/8/8/8/8/8/8/8 w - - 0 1";
constexpr int kZoom100 = 1, kZoom250 = 7;

double distance(QRgb a, QRgb b) {
  return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}

class BoardThemeTest : public BoardViewTest {
 protected:
  void show(const BoardColours& colours, int zoom_index) {
    view_->set_board_colours(colours);
    zoom_to(zoom_index);
  }
  // The working frame's pixel at board pixel (x, y).
  QRgb at_board(double x, double y) const {
    const QPoint p = to_device(QPointF(x, y), pictures().scale);
    return working(p.x(), p.y());
  }
  // The working frame's block of square (x, y) in device pixels.
  QImage device_square(int x, int y) const {
    const QPoint origin = mark_origin(x, y, view_->flipped());
    return pictures().working_frame.copy(to_device(QRect(origin, QSize(41, 41)), pictures().scale));
  }
};

TEST_F(BoardThemeTest, EachColourSetPaintsItsSquaresAndMarginAtEveryScale) {
  set_position(kEmptyBoard);
  for (int zoom : {kZoom100, kZoom250}) {
    for (const BoardColours& colours : kBoardColourSets) {
      show(colours, zoom);
      const std::string at = std::string(colours.name) + " at zoom index " + std::to_string(zoom);
      // a8 light, b8 dark, a7 dark, the margin's corner and the right strip.
      EXPECT_EQ(at_board(20, 20), colours.light.rgb() & 0xFFFFFF) << at;
      EXPECT_EQ(at_board(80, 30), colours.dark.rgb() & 0xFFFFFF) << at;
      EXPECT_EQ(at_board(38, 80), colours.dark.rgb() & 0xFFFFFF) << at;
      EXPECT_EQ(at_board(2, 2), colours.margin.rgb() & 0xFFFFFF) << at;
      EXPECT_EQ(at_board(350, 200), colours.margin.rgb() & 0xFFFFFF) << at;
      // Every pixel of h1's block is light, up to the margin.
      QImage h1 = device_square(8, 8);
      QImage light(h1.size(), h1.format());
      light.fill(colours.light);
      EXPECT_EQ(h1, light) << at;
    }
  }
}

// The last move's frame on a light and a dark square, the hint's frames,
// a dot and the selection's black frame, each clearly apart from the
// squares it is drawn on, in every set.
TEST_F(BoardThemeTest, MarksStayReadableOnEveryColourSet) {
  set_position("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");  // a rook on a1, a dark square
  for (const BoardColours& colours : kBoardColourSets) {
    view_->set_board_colours(colours);
    const QRgb light = colours.light.rgb() & 0xFFFFFF, dark = colours.dark.rgb() & 0xFFFFFF;
    const std::string name(colours.name);
    // The last move's frame on d4 (dark) and e4 (light); the hint's frames
    // on b8 and c8 inside their squares' edges.
    for (auto [x, under] : {std::pair{4, dark}, std::pair{5, light}}) {
      marks() = {};
      marks().last_move_mark_x = static_cast<uint8_t>(x), marks().last_move_mark_y = 5;
      view_->redraw();
      const QPoint o = mark_origin(x, 5, false);
      EXPECT_GE(distance(at_board(o.x() + 1, o.y() + 20), under), 100) << name << " last move";
      EXPECT_EQ(at_board(o.x() + 20, o.y() + 20), under) << name << " inside the frame";
    }
    marks() = {};
    MoveRec hint{};
    hint.fromX = 2, hint.fromY = 1, hint.toX = 3, hint.toY = 1;  // b8 dark, c8 light
    view_->show_hint(hint);
    view_->redraw();
    for (auto [x, under] : {std::pair{2, dark}, std::pair{3, light}}) {
      const QPoint o = mark_origin(x, 1, false);
      EXPECT_GE(distance(at_board(o.x() + 6, o.y() + 20), under), 100) << name << " hint";
    }
    view_->clear_hint();
    // The rook's dots on a2 (light) and b1 (light), a3 (dark) and c1 (dark),
    // and the black frame on a1.
    marks().selected_x = 1, marks().selected_y = 8;
    view_->redraw();
    for (auto [x, y, under] : {std::tuple{1, 7, light}, std::tuple{2, 8, light},
                               std::tuple{1, 6, dark}, std::tuple{3, 8, dark}}) {
      const QPoint o = mark_origin(x, y, false);
      EXPECT_GE(distance(at_board(o.x() + 20.5, o.y() + 20.5), under), 80)
          << name << " dot on " << x << "," << y;
    }
    const QPoint a1 = mark_origin(1, 8, false);
    EXPECT_GE(distance(at_board(a1.x() + 1, a1.y() + 20), dark), 100) << name << " selection";
  }
}

// Each piece set's pieces: at scale 1 the set's own sheets, AND then OR; at
// any other its large art, which shrunk back to the square's 41 pixels
// matches that set's sheets and not the other's.
TEST_F(BoardThemeTest, EachPieceSetDrawsItsOwnPicturesAtEveryScale) {
  set_position("8/8/8/8/8/8/8/N6k w - - 0 1");  // a white knight on a1, a black king on h1
  const struct {
    int x, code;
    QRgb square;
  } pieces[] = {{1, kWhiteKnight, kDark}, {8, kBlackKing, kLight}};
  // The pieces on their squares as the sheets of each set draw them.
  std::array<std::array<QImage, 2>, kPieceSets.size()> sheet_drawn;
  for (std::size_t i = 0; i < kPieceSets.size(); ++i) {
    const QImage sheet = corvane::board_view::piece_sheet_picture(kPieceSets[i]);
    const QImage silhouettes = corvane::board_view::silhouette_sheet_picture(kPieceSets[i]);
    for (int k = 0; k < 2; ++k) {
      QImage& drawn = sheet_drawn[i][k];
      drawn = QImage(41, 41, QImage::Format_RGB32);
      drawn.fill(pieces[k].square);
      const QPoint cell = pictures().piece_cells[pieces[k].code];
      for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
          if ((silhouettes.pixel(cell + QPoint(x, y)) & 0xFFFFFF) != 0)
            drawn.setPixel(x, y, sheet.pixel(cell + QPoint(x, y)));
    }
  }
  // The mean colour distance of two 41 x 41 blocks.
  const auto mean_difference = [](const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x) sum += distance(a.pixel(x, y), b.pixel(x, y));
    return sum / (41 * 41);
  };
  for (int zoom : {kZoom100, kZoom250}) {
    std::array<QImage, kPieceSets.size()> knights;
    for (std::size_t i = 0; i < kPieceSets.size(); ++i) {
      view_->set_piece_set(kPieceSets[i]);
      zoom_to(zoom);
      const float scale = pictures().scale;
      for (int k = 0; k < 2; ++k) {
        const std::string at = std::string(kPieceSets[i].name) + " piece " +
                               std::to_string(pieces[k].code) + " at scale " +
                               std::to_string(scale);
        const QImage shown = device_square(pieces[k].x, 8).convertToFormat(QImage::Format_RGB32);
        if (k == 0) knights[i] = shown;
        if (scale == 1) {
          EXPECT_EQ(shown, sheet_drawn[i][k]) << at;
          continue;
        }
        const QImage shrunk = shown.scaled(41, 41, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(mean_difference(shrunk, sheet_drawn[i][k]),
                  0.6 * mean_difference(shrunk, sheet_drawn[1 - i][k]))
            << at;
      }
    }
    EXPECT_NE(knights[0], knights[1]) << "the sets' knights look alike at zoom index " << zoom;
  }
}

TEST_F(BoardThemeTest, BackToTheDesignsSetsTheFrameIsAsBefore) {
  set_position("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  marks().selected_x = 5, marks().selected_y = 8;
  marks().last_move_mark_x = 1, marks().last_move_mark_y = 1;
  for (int zoom : {kZoom100, kZoom250}) {
    zoom_to(zoom);
    const QImage design = pictures().working_frame.copy();
    view_->set_board_colours(kBoardColourSets.back());
    view_->set_piece_set(kPieceSets.back());
    view_->redraw();
    EXPECT_NE(pictures().working_frame, design);
    view_->set_board_colours(kBoardColourSets.front());
    view_->set_piece_set(kPieceSets.front());
    view_->redraw();
    EXPECT_EQ(pictures().working_frame, design) << "zoom index " << zoom;
  }
}

TEST(BoardThemeNames, DesignSetsComeFirstAndUnknownNamesFallBackToThem) {
  const BoardColours& design = kBoardColourSets.front();
  EXPECT_EQ(design.light, QColor(209, 160, 120));
  EXPECT_EQ(design.dark, QColor(131, 66, 38));
  EXPECT_EQ(design.margin, QColor(89, 0, 0));
  EXPECT_EQ(design.last_move_frame, QColor(255, 255, 255));
  EXPECT_STREQ(kPieceSets.front().piece_sheet, "o_ppic.png");
  for (const BoardColours& colours : kBoardColourSets)
    EXPECT_EQ(&board_colours_named(colours.name), &colours);
  for (const auto& pieces : kPieceSets) EXPECT_EQ(&piece_set_named(pieces.name), &pieces);
  for (const char* unknown : {"", "Plaid", "slate blue", "Slate blue ", "1"}) {
    EXPECT_EQ(&board_colours_named(unknown), &design) << unknown;
    EXPECT_EQ(&piece_set_named(unknown), &kPieceSets.front()) << unknown;
  }
}

}  // namespace
