// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raster_ops.h"

#include <QPainter>

namespace corvane::platform {
namespace {

// Draws blocks, scaled images and text into a QImage by opening a short-lived QPainter on the
// destination in each call. The raster operation is mapped to a painter mode, with plain copying
// for whatever the switch does not return itself. Null destinations are turned away before a
// painter is opened on them.
QPainter::CompositionMode composition_mode(RasterOp op) {
  switch (op) {
    case RasterOp::kAnd:
      return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::kOr:
      return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::kMergePaint:
      return QPainter::RasterOp_NotSourceOrDestination;
    case RasterOp::kInvert:
      return QPainter::RasterOp_NotDestination;
    case RasterOp::kCopy:
      break;
  }
  return QPainter::CompositionMode_Source;
}

}  // namespace

void transfer_block(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
                    RasterOp op) {
  if (w <= 0 || h <= 0 || dst.isNull()) return;
  QPainter painter(&dst);
  painter.setCompositionMode(composition_mode(op));
  if (op == RasterOp::kInvert) {
    // This stands before the check of src, so inverting works with a null source image.
    painter.fillRect(QRect(dx, dy, w, h), Qt::black);  // the colour is ignored by NOT D
    return;
  }
  if (src.isNull()) return;
  painter.drawImage(QPoint(dx, dy), src, QRect(sx, sy, w, h));
}

void stretch_block(QImage& dst, const QRect& target_rect, const QImage& src,
                   const QRect& source_rect, const QRect& clip) {
  if (dst.isNull() || src.isNull()) return;
  QPainter painter(&dst);
  // The default QRect() is not valid and leaves the whole target open. Clipping the painter, not
  // the rectangles, keeps the scale unchanged.
  if (clip.isValid()) painter.setClipRect(clip);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(target_rect, src, source_rect);
}

void draw_text(QImage& dst, int x, int y, const QString& text, const QFont& font,
               const QColor& color) {
  if (dst.isNull()) return;
  QPainter painter(&dst);
  painter.setFont(font);
  painter.setPen(color);
  // drawText takes the baseline, so y moves down by the ascent: y 10 with ascent 12 draws at 22.
  painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

}  // namespace corvane::platform
