// SPDX-License-Identifier: GPL-3.0-or-later
#include "small_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdint>
#include <vector>

#include "piece_paths.h"

// Paints the small pictures pixel by pixel or with QPainter, each function building and returning
// its own QImage, so the functions share no state and can be called in any order. The two icons
// are drawn as vector shapes, and the application icon takes its knight from DesignPiece. The
// paper texture draws its randomness from a Noise object local to the call, so the order of its
// Next calls is part of the picture.
QImage DrawFrameStamp() {
  QImage stamp(41, 41, QImage::Format_RGB32);
  stamp.fill(QColor(0, 0, 0));
  // Indices 4 to 36 are 33 pixels, which leaves 4 black ones on each side: 4 + 33 + 4 = 41.
  for (int y = 4; y < 37; ++y)
    for (int x = 4; x < 37; ++x) stamp.setPixel(x, y, qRgb(255, 255, 255));
  return stamp;
}

QImage DrawToolbarIcon(QChar sign) {
  // Drawn four times larger and reduced, for clean edges at 16 pixels.
  constexpr int kScale = 4, kSize = 16 * kScale;
  QImage big(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  big.fill(QColor(192, 64, 0));  // the toolbar strip's colour behind the corners
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 80, 0), 1.0 * kScale));
  p.setBrush(QColor(255, 212, 40));
  p.drawRoundedRect(QRectF(0.5 * kScale, 0.5 * kScale, 15 * kScale, 15 * kScale), 3.5 * kScale,
                    3.5 * kScale);
  p.setPen(QPen(Qt::black, 2.2 * kScale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  if (sign == '<' || sign == '>') {
    // The two signs mirror each other about the centre line at 8: 16 - 5 = 11 for the tip and 16 -
    // 10.5 = 5.5 for the back.
    const double tip = sign == '<' ? 5.0 : 11.0, back = sign == '<' ? 10.5 : 5.5;
    QPainterPath chevron;
    chevron.moveTo(back * kScale, 3.5 * kScale);
    chevron.lineTo(tip * kScale, 8 * kScale);
    chevron.lineTo(back * kScale, 12.5 * kScale);
    p.drawPath(chevron);
  } else {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(12 * kScale);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(sign));
    const QRectF box = glyph.boundingRect();
    // The text was laid out from a baseline at the origin, so it is moved by the centre of its
    // real outline; any letter then sits in the middle whatever its font metrics.
    glyph.translate(8 * kScale - box.center().x(), 8 * kScale - box.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(glyph);
  }
  // The return expression reads big before p would be destroyed, so painting has to be ended here.
  p.end();
  return big.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

namespace {

// A small deterministic generator, so that the texture redraws identically.
class Noise {
 public:
  double Next() {
    // The multiplication and addition wrap modulo 2^64, which unsigned arithmetic defines, so the
    // sequence is the same on every platform.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits fit a double exactly, so the result is at least 0 and strictly below 1.
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
  }

 private:
  uint64_t state_ = 0x5eed;
};

}  // namespace

QImage DrawPaperTexture() {
  constexpr int kSize = 273;
  Noise noise;
  // Coarse value noise, blurred by bilinear sampling, gives the cloudy grain.
  constexpr int kGrid = 14;
  std::vector<double> coarse(kGrid * kGrid);
  for (double& v : coarse) v = noise.Next();
  auto cloud = [&](double x, double y) {
    // Thirteen grid steps span 273 pixels, 21 pixels each: x = 35 gives gx = 1.67, so column 1
    // weighs a third and column 2 two thirds. The last pixel, 272, stays below 13, so ix + 1 is
    // still a grid column.
    const double gx = x / kSize * (kGrid - 1), gy = y / kSize * (kGrid - 1);
    const int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
    const double fx = gx - ix, fy = gy - iy;
    auto at = [&](int i, int j) { return coarse[std::min(j, kGrid - 1) * kGrid + std::min(i, kGrid - 1)]; };
    return (at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx) * (1 - fy) +
           (at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx) * fy;
  };
  QImage paper(kSize, kSize, QImage::Format_RGB32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The shade runs from 0.9275 to just under 1.0025, so the largest channel reaches at most
      // 247 and cannot overflow a byte.
      const double shade = 0.94 + 0.05 * cloud(x, y) + 0.025 * (noise.Next() - 0.5);
      paper.setPixel(x, y, qRgb(std::lround(246 * shade), std::lround(236 * shade),
                                std::lround(212 * shade)));
    }
  }
  // A few faint fibres.
  QPainter p(&paper);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 90; ++i) {
    // Each fibre takes five values in a fixed order: x, y, angle, length, then opacity. Adding or
    // swapping a draw changes this fibre and those after it.
    const double x = noise.Next() * kSize, y = noise.Next() * kSize;
    const double angle = noise.Next() * 6.2832, length = 4 + noise.Next() * 10;
    p.setPen(QPen(QColor(150, 130, 100, 18 + static_cast<int>(noise.Next() * 20)), 0.8));
    QPainterPath fibre;
    fibre.moveTo(x, y);
    // The control point lies half the length away but turned by 0.6 radians, which bends the fibre
    // slightly.
    fibre.quadTo(x + std::cos(angle + 0.6) * length / 2, y + std::sin(angle + 0.6) * length / 2,
                 x + std::cos(angle) * length, y + std::sin(angle) * length);
    p.drawPath(fibre);
  }
  return paper;
}

QImage DrawApplicationIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  // From here on coordinates and pen widths are in hundredths of the icon's side, so the same
  // numbers serve any size.
  p.scale(size / 100.0, size / 100.0);
  p.setPen(QPen(QColor(89, 0, 0), 3));
  p.setBrush(QColor(131, 66, 38));
  p.drawRoundedRect(QRectF(2.5, 2.5, 95, 95), 16, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(209, 160, 120));
  p.drawRoundedRect(QRectF(9, 9, 82, 82), 11, 11);
  const PieceDesign knight = DesignPiece(PieceKind::Knight);
  p.translate(5, 1);
  // Scaling comes after the translation, so a design point (50, 50) lands at (5 + 45, 1 + 45) =
  // (50, 46) on the tile.
  p.scale(0.9, 0.9);
  p.setPen(QPen(QColor(24, 22, 20), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(252, 249, 240));
  p.drawPath(knight.body);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(24, 22, 20), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const QPainterPath& line : knight.details) p.drawPath(line);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 22, 20));
  for (const QPainterPath& dot : knight.dots) p.drawPath(dot);
  p.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}
