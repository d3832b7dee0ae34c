#include "board_view/presented_image.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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

}  // namespace

void PresentedImage::resize(const QSize& size) {
  if (image_.size() == size) return;
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(Qt::black);
  if (!image_.isNull()) QPainter(&resized).drawImage(0, 0, image_);
  image_ = resized;
  shown_frame_ = QImage();
}

QRect PresentedImage::present(const QImage& frame, const QRect& source, const QRect& target) {
  const bool comparable = !shown_frame_.isNull() && shown_frame_.size() == frame.size() &&
                          shown_frame_.format() == frame.format() && frame.depth() == 32 &&
                          source == shown_source_ && target == shown_target_ &&
                          frame.rect().contains(source);
  const QRect changed = comparable ? changed_rect(frame, shown_frame_, source) : source;
  if (changed.isEmpty()) return {};

  // A window pixel blends the frame pixels around its place: widen the
  // changed part by two frame pixels before scaling it to window pixels.
  const double sx = double(target.width()) / source.width();
  const double sy = double(target.height()) / source.height();
  const QRect wide = changed.adjusted(-2, -2, 2, 2);
  const QRect clip =
      QRect(QPoint(target.left() + int(std::floor((wide.left() - source.left()) * sx)),
                   target.top() + int(std::floor((wide.top() - source.top()) * sy))),
            QPoint(target.left() + int(std::ceil((wide.right() + 1 - source.left()) * sx)),
                   target.top() + int(std::ceil((wide.bottom() + 1 - source.top()) * sy)))) &
      target;
  // A clip costs more than it saves when most of the frame changed.
  const bool most = 2 * changed.width() * changed.height() > source.width() * source.height();
  corvane::platform::stretch_block(image_, target, frame, source, most ? QRect() : clip);

  if (comparable) {
    corvane::platform::transfer_block(shown_frame_, changed.x(), changed.y(), changed.width(),
                                      changed.height(), frame, changed.x(), changed.y(),
                                      corvane::platform::RasterOp::kCopy);
  } else {
    shown_frame_ = frame.copy();
    shown_source_ = source;
    shown_target_ = target;
  }
  return most ? target : clip;
}

}  // namespace corvane::board_view
