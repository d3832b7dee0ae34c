// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "skin_pieces.h"

namespace {

// Paints the message icons and the small title icon as antialiased vector shapes on transparent
// squares. Three of the icons share PaintDisc for the background and then put their sign on top;
// the exclamation mark and the pawn build their own shapes and gradients. PaintDisc leaves its rim
// pen and gradient brush set on the painter, so whatever is drawn after it has to choose its own.
QImage Blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// A glossy disc: lit from the upper left, a dark rim.
void PaintDisc(QPainter& p, const QColor& light, const QColor& deep, const QColor& rim) {
  // The focal point lies up and left of the gradient's centre, which places the highlight there.
  // The lower right of the disc is more than 20 from the centre, so it shows the pure deep colour.
  QRadialGradient g(QPointF(12, 10), 20, QPointF(11, 9));
  g.setColorAt(0, light);
  g.setColorAt(1, deep);
  p.setPen(QPen(rim, 1.2));
  p.setBrush(g);
  // With half of the 1.2 pen outside, the disc reaches 15 from the centre and leaves a pixel free
  // on each side of the 32.
  p.drawEllipse(QPointF(16, 16), 14.4, 14.4);
}

QPen RoundPen(const QColor& c, double width) {
  QPen pen(c, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

QImage DrawIconCritical() {
  QImage image = Blank(32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintDisc(p, QColor(255, 134, 112), QColor(196, 18, 8), QColor(118, 0, 0));
  p.setPen(RoundPen(Qt::white, 4));
  p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
  return image;
}

QImage DrawIconExclamation() {
  QImage image = Blank(32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath triangle;
  triangle.moveTo(16, 2.5);
  triangle.lineTo(30, 28.5);
  triangle.lineTo(2, 28.5);
  triangle.closeSubpath();
  QLinearGradient fill(0, 3, 0, 29);
  fill.setColorAt(0, QColor(255, 240, 130));
  fill.setColorAt(1, QColor(240, 178, 0));
  // The pen adds 1.1 beyond the path, so the base at 28.5 reaches down to 29.6, still within the
  // image.
  p.setPen(RoundPen(QColor(140, 92, 0), 2.2));
  p.setBrush(fill);
  p.drawPath(triangle);
  // The mark: a tapering bar and a dot.
  QPainterPath bar;
  bar.moveTo(14.2, 10);
  bar.lineTo(17.8, 10);
  bar.lineTo(16.9, 20.5);
  bar.lineTo(15.1, 20.5);
  bar.closeSubpath();
  // A pen in the fill's own colour rounds the corners and thickens the mark by half a pixel all
  // round, so the dot's radius becomes 2.4.
  p.setPen(RoundPen(QColor(30, 24, 0), 1));
  p.setBrush(QColor(30, 24, 0));
  p.drawPath(bar);
  p.drawEllipse(QPointF(16, 24.2), 1.9, 1.9);
  return image;
}

QImage DrawIconInformation() {
  QImage image = Blank(32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintDisc(p, QColor(140, 196, 255), QColor(18, 78, 196), QColor(8, 44, 128));
  // Without this the disc's rim pen would outline the dot and the stem.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 9.5), 2.4, 2.4);
  QPainterPath stem;
  // One closed outline holds the serif at the left, the upright from 14.2 to 17.8 and the foot
  // from 12.5 to 19.5.
  stem.moveTo(12.5, 14);
  stem.lineTo(17.8, 14);
  stem.lineTo(17.8, 22.5);
  stem.lineTo(19.5, 22.5);
  stem.lineTo(19.5, 24.5);
  stem.lineTo(12.5, 24.5);
  stem.lineTo(12.5, 22.5);
  stem.lineTo(14.2, 22.5);
  stem.lineTo(14.2, 16);
  stem.lineTo(12.5, 16);
  stem.closeSubpath();
  p.drawPath(stem);
  return image;
}

QImage DrawIconQuestion() {
  QImage image = Blank(32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintDisc(p, QColor(150, 206, 255), QColor(26, 98, 206), QColor(10, 54, 136));
  QPainterPath hook;
  hook.moveTo(11.2, 12);
  hook.cubicTo(11.2, 6.2, 20.8, 6.2, 20.8, 11.6);
  hook.cubicTo(20.8, 15.2, 16, 15.4, 16, 19.2);
  p.setPen(RoundPen(Qt::white, 3.4));
  // The hook is an open curve; with the disc's gradient still set, drawPath would fill the area it
  // encloses.
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The hook's round cap ends at 19.2 + 1.7 = 20.9 and the dot starts at 21.9, which leaves a gap
  // of one pixel.
  p.drawEllipse(QPointF(16, 24), 2.1, 2.1);
  return image;
}

// A white pawn, the program's own sign.
QImage DrawTitleIcon() {
  QImage image = Blank(16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath pawn;
  pawn.addEllipse(QPointF(8, 4), 2.6, 2.6);
  QPainterPath body;
  body.moveTo(6.3, 6.6);
  body.lineTo(9.7, 6.6);
  body.cubicTo(9.4, 9, 10.6, 10.6, 12, 12);
  body.lineTo(4, 12);
  body.cubicTo(5.4, 10.6, 6.6, 9, 6.3, 6.6);
  body.closeSubpath();
  pawn = pawn.united(body);
  // With corners rounded by 1, the base's flat top runs from x = 4 to x = 12, exactly the body's
  // lower edge.
  pawn.addRoundedRect(QRectF(3, 12, 10, 2.6), 1, 1);
  QLinearGradient fill(0, 1, 0, 15);
  fill.setColorAt(0, Qt::white);
  fill.setColorAt(1, QColor(208, 214, 228));
  p.setPen(QPen(QColor(24, 32, 64), 1));
  p.setBrush(fill);
  p.drawPath(pawn.simplified());
  return image;
}
