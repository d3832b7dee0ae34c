#include "platform/raster_ops.h"

#include <QPainter>

namespace Platform {
namespace {

QPainter::CompositionMode ModeOf(RasterOp op) {
  switch (op) {
    case RasterOp::And: return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::Or: return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::MergePaint: return QPainter::RasterOp_NotSourceOrDestination;
    case RasterOp::Invert: return QPainter::RasterOp_NotDestination;
    case RasterOp::Copy: break;
  }
  return QPainter::CompositionMode_Source;
}

}  // namespace

void BitBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
            RasterOp op) {
  if (w <= 0 || h <= 0 || dst.isNull()) return;
  QPainter painter(&dst);
  painter.setCompositionMode(ModeOf(op));
  if (op == RasterOp::Invert) {
    painter.fillRect(QRect(dx, dy, w, h), Qt::black);  // the colour is ignored by NOT D
    return;
  }
  if (src.isNull()) return;
  painter.drawImage(QPoint(dx, dy), src, QRect(sx, sy, w, h));
}

void StretchHalftone(QImage& dst, const QRect& dstRect, const QImage& src, const QRect& srcRect,
                     const QRect& clip) {
  if (dst.isNull() || src.isNull()) return;
  QPainter painter(&dst);
  if (clip.isValid()) painter.setClipRect(clip);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(dstRect, src, srcRect);
}

void TextOut(QImage& dst, int x, int y, const QString& text, const QFont& font,
             const QColor& color) {
  if (dst.isNull()) return;
  QPainter painter(&dst);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

}  // namespace Platform
