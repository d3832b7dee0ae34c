// SPDX-License-Identifier: GPL-3.0-or-later
// The board is drawn at the screen's own pixels: the zoom times the device
// pixel ratio. These tests run once at each ratio the build registers
// (QT_SCALE_FACTOR 1, 1.25 and 2).
#include <gtest/gtest.h>

#include <QPixmap>
#include <cmath>

#include "board_view/board_geometry.h"
#include "board_view/zoom.h"
#include "board_view_fixture.h"

using corvane::board_view::kZoomTable;
using corvane::board_view::to_device;

namespace {

class DevicePixelsTest : public BoardViewTest {
 protected:
  qreal ratio() const { return view_->devicePixelRatioF(); }
  // What the window shows of the board, in device pixels.
  QImage shown() const { return view_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// How many pixels differ between a and b; -1 when their sizes do.
int differing_pixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

TEST_F(DevicePixelsTest, RunsAtTheRatioOfItsRegistration) {
  EXPECT_DOUBLE_EQ(ratio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

TEST_F(DevicePixelsTest, WindowShowsTheImagePixelForPixelAtEveryZoom) {
  for (int index : {0, 1, 2, 5, 7}) {
    zoom_to(index);
    const int side = static_cast<int>(
        std::lround(corvane::board_view::zoomed(366, kZoomTable[index].factor) * ratio()));
    const QImage& image = view_->image();
    EXPECT_EQ(image.size(), QSize(side, side)) << "zoom index " << index;
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio()) << "zoom index " << index;
    EXPECT_EQ(differing_pixels(shown(), image), 0) << "zoom index " << index;
  }
}

// A piece whose art is a vertical line one board pixel wide: in the design
// sheet one pixel, in the large art six. Across it the window shows the
// line as wide as the scale, its edges at most one device pixel soft, and
// not softened at all when the line's edges fall on whole device pixels.
TEST_F(DevicePixelsTest, OnePixelLineOfThePieceArtStaysSharp) {
  auto& p = pictures();
  p.piece_sheet.fill(Qt::white);
  p.silhouette_sheet.fill(Qt::black);
  p.piece_art.fill(Qt::transparent);
  for (int y = 10; y < 31; ++y) {
    p.piece_sheet.setPixel(20, y, qRgb(0, 0, 0));
    p.silhouette_sheet.setPixel(20, y, qRgb(255, 255, 255));
  }
  for (int y = 60; y < 186; ++y)
    for (int x = 120; x < 126; ++x) p.piece_art.setPixel(x, y, qRgba(0, 0, 0, 255));
  p.prepare_piece_sheets();
  set_position("8/8/8/3P4/8/8/8/8 w - - 0 1");  // the line's piece on d5, a light square

  for (int index : {2, 3, 5, 7}) {
    zoom_to(index);
    const float scale = pictures().scale;
    const QPoint origin = corvane::board_view::mark_origin(4, 4, false);
    const QImage image = shown();
    const int row = to_device(origin.y() + 20, scale);
    double covered = 0;
    int soft = 0, first = -1, last = -1;
    for (int x = to_device(origin.x(), scale); x < to_device(origin.x() + 41, scale); ++x) {
      const double c = 1.0 - qRed(image.pixel(x, row)) / double(qRed(kLight));
      covered += c;
      if (c > 0.1 && c < 0.9) ++soft;
      if (c > 0.1) {
        if (first < 0) first = x;
        last = x;
      }
    }
    const std::string at = "scale " + std::to_string(scale);
    EXPECT_NEAR(covered, scale, 0.25) << at;
    EXPECT_LE(soft, 2) << at;
    EXPECT_LE(last - first + 1, std::ceil(scale) + 1) << at;
    if (scale == std::floor(scale)) {
      EXPECT_EQ(soft, 0) << at;
    }
  }
}

}  // namespace
