// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/presented_image.h"

#include <algorithm>
#include <cstring>

#include "platform/raster_ops.h"

namespace corvane::board_view {

namespace {

// The smallest rectangle of source in which a and b differ; empty when
// they are equal there. Both are 32-bit images of the same size.
QRect changed_rect(const QImage& a, const QImage& b, const QRect& source) {
  int top = -1, bottom = -1, left = source.right() + 1, right = source.left() - 1;
  for (int y = source.top(); y <= source.bottom(); ++y) {
    const auto* row_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* row_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    int l = source.left(), r = source.right();
    while (l <= r && row_a[l] == row_b[l]) ++l;
    if (l > r) continue;
    while (row_a[r] == row_b[r]) --r;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Copies the pixels of rect of src to dst at at, row by row: a painter
// would take dst's device pixel ratio for a scale. Both are 32-bit images.
void copy_pixels(QImage& dst, QPoint at, const QImage& src, const QRect& rect) {
  const QRect part = rect & src.rect() & dst.rect().translated(rect.topLeft() - at);
  for (int y = part.top(); y <= part.bottom(); ++y)
    std::memcpy(dst.scanLine(y - rect.top() + at.y()) + 4 * (part.left() - rect.left() + at.x()),
                src.constScanLine(y) + 4 * part.left(), 4 * static_cast<size_t>(part.width()));
}

}  // namespace

void PresentedImage::resize(const QSize& size, qreal device_pixel_ratio) {
  if (image_.size() == size && image_.devicePixelRatio() == device_pixel_ratio) return;
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(Qt::black);
  if (!image_.isNull()) copy_pixels(resized, QPoint(0, 0), image_, image_.rect());
  resized.setDevicePixelRatio(device_pixel_ratio);
  image_ = resized;
  shown_frame_ = QImage();
}

QRect PresentedImage::present(const QImage& frame, const QRect& source) {
  const bool comparable = !shown_frame_.isNull() && shown_frame_.size() == frame.size() &&
                          shown_frame_.format() == frame.format() && frame.depth() == 32 &&
                          source == shown_source_ && frame.rect().contains(source);
  const QRect changed = comparable ? changed_rect(frame, shown_frame_, source) : source;
  if (changed.isEmpty()) return {};
  copy_pixels(image_, changed.topLeft() - source.topLeft(), frame, changed);
  if (comparable) {
    corvane::platform::transfer_block(shown_frame_, changed.x(), changed.y(), changed.width(),
                                      changed.height(), frame, changed.x(), changed.y(),
                                      corvane::platform::RasterOp::kCopy);
  } else {
    shown_frame_ = frame.copy();
    shown_source_ = source;
  }
  return changed.translated(-source.topLeft());
}

}  // namespace corvane::board_view
