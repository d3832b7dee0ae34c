// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/skin_image.h"

#include <QPainter>

namespace corvane::dialogs {

// Paints one picture, either scaled to the widget's box or at its own pixel size, in which case
// set_picture() fits the box to it.
SkinImage::SkinImage(QWidget* parent, bool stretch)
    : TwipsPlaced<QWidget>(parent), stretch_(stretch) {}

void SkinImage::set_picture(const QPixmap& picture) {
  picture_ = picture;
  // A null picture measures 0 by 0, so resizing to it would collapse the box.
  if (!stretch_ && !picture.isNull()) {
    set_twips_bounds(twips_left(), twips_top(), twips::from_pixels(picture.width()),
                     twips::from_pixels(picture.height()));
  }
  update();
}

void SkinImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
  } else {
    painter.drawPixmap(0, 0, picture_);
  }
}

}  // namespace corvane::dialogs
