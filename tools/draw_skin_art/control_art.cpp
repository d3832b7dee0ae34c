// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "skin_pieces.h"
#include "skin_shading.h"

namespace {

// Draws the button and close-box faces with QPainter and the button strip pixel by pixel. Every
// picture starts from an image made in the call, and the state or strip half selects colours and
// bevels while the geometry stays nearly the same. The sunken look comes from reversing the light:
// dark at the top and lighter below. Blank clears its image because a new QImage holds undefined
// pixels.
QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// The positions are in painter coordinates, not fractions of the shape; beyond them the end
// colours simply continue.
QLinearGradient Vertical(double top, double bottom, const QColor& from, const QColor& to) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  return g;
}

}  // namespace

QImage DrawButtonFace(FaceState state) {
  QImage image = Blank(73, 21);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offsets put the 1-pixel pen on whole pixels: the right edge at 72.5 covers
  // exactly column 72, the last one.
  const QRectF outline(0.5, 0.5, 72, 20);

  QLinearGradient fill = Vertical(1, 20, QColor(255, 255, 253), QColor(216, 217, 210));
  if (state == FaceState::Pressed) {
    fill = Vertical(1, 20, QColor(196, 198, 190), QColor(236, 236, 232));
  } else {
    // Only the raised faces get this middle stop; it keeps the upper half bright and leaves most
    // of the darkening to the lower half.
    fill.setColorAt(0.55, QColor(240, 240, 236));
  }
  p.setPen(QPen(QColor(44, 70, 122), 1));
  p.setBrush(fill);
  p.drawRoundedRect(outline, 3, 3);

  p.setBrush(Qt::NoBrush);
  switch (state) {
    case FaceState::Resting:
      // A soft shadow line along the bottom gives the raised look.
      p.setPen(QPen(QColor(190, 192, 182), 1));
      p.drawLine(QPointF(3, 18.5), QPointF(70, 18.5));
      break;
    case FaceState::Hover:
      // A warm glow inside the outline shows the button under the pointer.
      p.setPen(QPen(QColor(246, 176, 52), 2));
      // This 2-pixel line covers pixels 1 and 2, just inside the outline on pixel 0; the paler
      // line after it covers pixel 3.
      p.drawRoundedRect(QRectF(2, 2, 69, 17), 2, 2);
      p.setPen(QPen(QColor(255, 226, 150), 1));
      p.drawRoundedRect(QRectF(3.5, 3.5, 66, 14), 1.5, 1.5);
      break;
    case FaceState::Pressed:
      p.setPen(QPen(QColor(150, 152, 144), 1));
      // The shadow moves to the top and left edges, as if the outline stood above the face.
      p.drawLine(QPointF(3, 2.5), QPointF(70, 2.5));
      p.drawLine(QPointF(2.5, 3), QPointF(2.5, 18));
      break;
  }
  return image;
}

QImage DrawCloseFace(FaceState state) {
  QImage image = Blank(13, 13);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QColor top(236, 120, 86), bottom(194, 50, 22);
  if (state == FaceState::Hover) top = QColor(252, 160, 124), bottom = QColor(226, 84, 46);
  if (state == FaceState::Pressed) top = QColor(160, 36, 14), bottom = QColor(206, 78, 44);
  p.setPen(QPen(QColor(255, 255, 255, 210), 1));
  p.setBrush(Vertical(1, 12, top, bottom));
  p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2.5, 2.5);
  QPen cross(Qt::white, 1.8);
  cross.setCapStyle(Qt::RoundCap);
  p.setPen(cross);
  // The pressed cross moves half a pixel right and down, so it appears to sink with the face.
  const double shift = state == FaceState::Pressed ? 0.5 : 0.0;
  p.drawLine(QPointF(4 + shift, 4 + shift), QPointF(9 + shift, 9 + shift));
  p.drawLine(QPointF(9 + shift, 4 + shift), QPointF(4 + shift, 9 + shift));
  return image;
}

// Each half is a square bevelled bar over pixels 0..70 of its 72; the middle
// columns are alike, so the tile repeats without seams.
QImage DrawButtonStrip() {
  QImage image(144, 24, QImage::Format_RGB32);
  const QColor border(52, 60, 22);
  for (int half = 0; half < 2; ++half) {
    const bool sunken = half == 1;
    const QColor light = sunken ? QColor(150, 162, 90) : QColor(214, 222, 160);
    const QColor dark = sunken ? QColor(58, 66, 24) : QColor(86, 96, 40);
    for (int y = 0; y < 24; ++y) {
      const double t = y / 23.0;
      // The raised ramp has a steep step between 0.45 and 0.55, crossed by rows 11 and 12. Row 11
      // gives t = 0.478, about 28% of the step, so red falls from 150 to 146.
      const QColor face = sunken ? Ramp({{0, QColor(88, 100, 38)}, {1, QColor(128, 142, 66)}}, t)
                                 : Ramp({{0, QColor(186, 198, 118)},
                                         {0.45, QColor(150, 164, 80)},
                                         {0.55, QColor(136, 150, 68)},
                                         {1, QColor(108, 122, 50)}},
                                        t);
      for (int x = 0; x < 72; ++x) {
        const int bx = std::min(x, 70);  // column 71 belongs to no slice
        QColor c = face;
        // The order of the tests settles the corners: the border wins over both bevels, and the
        // top and left bevel wins where it meets the bottom and right one, as at row 1, column 69.
        if (bx == 0 || bx == 70 || y == 0 || y == 23) {
          c = border;
        } else if (y == 1 || bx == 1) {
          c = sunken ? dark : light;
        } else if (y == 22 || bx == 69) {
          c = sunken ? light : dark;
        }
        image.setPixelColor(half * 72 + x, y, c);
      }
    }
  }
  return image;
}
