// SPDX-License-Identifier: GPL-3.0-or-later
// The frame follows the window's outline: the top corners are cut in rows
// 1..7 and the bottom corners in the last eight rows, so every piece is
// shaded by its distance from that outline.
#include <array>

#include "skin_pieces.h"
#include "skin_shading.h"

namespace {

// First window pixel kept in the top rows 0..7 on the left, and pixels cut on the right.
constexpr std::array<int, 8> kTopLeftStart = {1000, 7, 5, 4, 3, 2, 1, 1};
constexpr std::array<int, 8> kTopRightCut = {1000, 6, 4, 3, 2, 2, 1, 1};
// Pixels cut at each end of the last rows, the last row first.
constexpr std::array<int, 8> kBottomCut = {8, 6, 4, 3, 2, 2, 1, 1};

const QColor kTitleBorder(22, 44, 112);

QColor TitleGradient(double t) {
  return Ramp({{0.00, QColor(150, 196, 252)},
               {0.10, QColor(104, 158, 240)},
               {0.45, QColor(52, 112, 222)},
               {0.80, QColor(34, 88, 200)},
               {0.93, QColor(28, 72, 178)},
               {1.00, QColor(16, 40, 112)}},
              t);
}

// The title bar: a dark outline, a bright rim inside it, then the gradient.
QColor TitleShade(double t, double distance) {
  const QColor base = TitleGradient(t);
  const QColor rim = Mix(base, Qt::white, 0.45);
  if (distance <= 1.0) return kTitleBorder;
  if (distance < 2.0) return Mix(kTitleBorder, rim, distance - 1.0);
  if (distance < 3.0) return Mix(rim, base, distance - 2.0);
  return base;
}

// The grey frame, from its outer line inwards into the window's face.
QColor FrameShade(double distance) {
  return Ramp({{1.0, QColor(92, 96, 104)},
               {2.0, QColor(142, 146, 152)},
               {3.0, QColor(176, 178, 182)},
               {4.0, QColor(230, 230, 232)},
               {5.0, QColor(206, 206, 206)}},
              distance);
}

QImage Blank(int w, int h) { return QImage(w, h, QImage::Format_ARGB32); }

}  // namespace

QImage DrawTitleLeft() {
  QImage image = Blank(16, 30);
  ShadeByEdgeDistance(
      image,
      [](int x, int y) {
        if (y <= 0 || x < 0) return false;
        return y >= 8 || x >= kTopLeftStart[y];
      },
      [](int, int y, double d) { return TitleShade(y / 29.0, d); });
  return image;
}

QImage DrawTitle() {
  QImage image = Blank(19, 29);
  ShadeByEdgeDistance(
      image, [](int, int y) { return y >= 1; },
      [](int, int y, double d) { return TitleShade(y / 28.0, d); });
  return image;
}

QImage DrawTitleRight() {
  QImage image = Blank(29, 30);
  ShadeByEdgeDistance(
      image,
      [](int x, int y) {
        const int fromRight = 28 - x;
        if (y <= 0 || fromRight < 0) return false;
        return y >= 8 || fromRight >= kTopRightCut[y];
      },
      [](int, int y, double d) { return TitleShade(y / 29.0, d); });
  return image;
}

QImage DrawEdgeLeft() {
  QImage image = Blank(4, 16);
  ShadeByEdgeDistance(
      image, [](int x, int) { return x >= 0; }, [](int, int, double d) { return FrameShade(d); });
  return image;
}

QImage DrawEdgeRight() {
  QImage image = Blank(4, 16);
  ShadeByEdgeDistance(
      image, [](int x, int) { return x <= 3; }, [](int, int, double d) { return FrameShade(d); });
  return image;
}

QImage DrawEdgeBottom() {
  QImage image = Blank(16, 4);
  ShadeByEdgeDistance(
      image, [](int, int y) { return y <= 3; }, [](int, int, double d) { return FrameShade(d); });
  return image;
}

QImage DrawCornerBottomLeft() {
  QImage image = Blank(13, 11);
  ShadeByEdgeDistance(
      image,
      [](int x, int y) {
        const int fromBottom = 10 - y;
        if (fromBottom < 0 || x < 0) return false;
        return fromBottom > 7 || x >= kBottomCut[fromBottom];
      },
      [](int, int, double d) { return FrameShade(d); });
  return image;
}

QImage DrawCornerBottomRight() {
  QImage image = Blank(11, 14);
  ShadeByEdgeDistance(
      image,
      [](int x, int y) {
        const int fromBottom = 13 - y;
        const int fromRight = 10 - x;
        if (fromBottom < 0 || fromRight < 0) return false;
        return fromBottom > 7 || fromRight >= kBottomCut[fromBottom];
      },
      [](int, int, double d) { return FrameShade(d); });
  return image;
}
