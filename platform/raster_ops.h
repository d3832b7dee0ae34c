// SPDX-License-Identifier: GPL-3.0-or-later
// Raster operations on images, per pixel and per colour bit, source S and
// destination D; and a smoothing stretch. Images are QImage::Format_RGB32.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace corvane::platform {

enum class RasterOp {
  kCopy,        // D = S
  kAnd,         // D = S AND D
  kOr,          // D = S OR D
  kMergePaint,  // D = (NOT S) OR D
  kInvert,      // D = NOT D, the source is ignored
};

// Transfers the w x h block at (sx, sy) of src to (dx, dy) of dst, clipped to both.
void transfer_block(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
                    RasterOp op);
// Scales source_rect of src onto target_rect of dst with averaging (the halftone
// mode); with a clip, only the pixels of dst inside it are written, each as
// the whole stretch would write it.
void stretch_block(QImage& dst, const QRect& target_rect, const QImage& src,
                   const QRect& source_rect, const QRect& clip = QRect());
// Draws text with its top-left corner at (x, y), without background.
void draw_text(QImage& dst, int x, int y, const QString& text, const QFont& font,
               const QColor& color);

}  // namespace corvane::platform
