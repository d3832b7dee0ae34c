// Raster operations on images, per pixel and per colour bit, source S and
// destination D; and a smoothing stretch. Images are QImage::Format_RGB32.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace Platform {

enum class RasterOp {
  Copy,        // D = S
  And,         // D = S AND D
  Or,          // D = S OR D
  MergePaint,  // D = (NOT S) OR D
  Invert,      // D = NOT D, the source is ignored
};

// Transfers the w x h block at (sx, sy) of src to (dx, dy) of dst, clipped to both.
void BitBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
            RasterOp op);
// Scales srcRect of src onto dstRect of dst with averaging (the halftone
// mode); with a clip, only the pixels of dst inside it are written, each as
// the whole stretch would write it.
void StretchHalftone(QImage& dst, const QRect& dstRect, const QImage& src, const QRect& srcRect,
                     const QRect& clip = QRect());
// Draws text with its top-left corner at (x, y), without background.
void TextOut(QImage& dst, int x, int y, const QString& text, const QFont& font, const QColor& color);

}  // namespace Platform
