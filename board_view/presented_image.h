// SPDX-License-Identifier: GPL-3.0-or-later
// The board's image on the window, in the screen's own pixels: each frame
// is copied onto it, each time only over the part that differs from the
// frame presented last.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace corvane::board_view {

class PresentedImage {
 public:
  // Carries the screen's device pixel ratio, so that it is painted onto the
  // window pixel for pixel.
  const QImage& image() const { return image_; }
  // Resizes the image to size device pixels at the ratio, keeping the old
  // content's corner.
  void resize(const QSize& size, qreal device_pixel_ratio);
  // Copies the source part of frame onto the image's corner. Returns the
  // part of the image to repaint, in its pixels; empty when nothing changed.
  QRect present(const QImage& frame, const QRect& source);

 private:
  QImage image_;
  QImage shown_frame_;  // the frame behind the image, to find what changed
  QRect shown_source_;
};

}  // namespace corvane::board_view
