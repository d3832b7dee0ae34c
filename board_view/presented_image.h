// The board's image on the window: frames stretched onto it with smoothing,
// each time only over the part that differs from the frame presented last.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace corvane::board_view {

class PresentedImage {
 public:
  const QImage& image() const { return image_; }
  // Resizes the image, keeping the old content's corner.
  void resize(const QSize& size);
  // Stretches the source part of frame onto the image at target. The
  // result is that of a full stretch (to within one level of a colour
  // channel at the edge of what changed), at the cost of what changed.
  // Returns the part of the image to repaint; empty when nothing changed.
  QRect present(const QImage& frame, const QRect& source, const QRect& target);

 private:
  QImage image_;
  QImage shown_frame_;  // the frame behind the image, to find what changed
  QRect shown_source_, shown_target_;
};

}  // namespace corvane::board_view
