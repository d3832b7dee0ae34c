#include "dialogs/skin_image.h"

#include <QPainter>

SkinImage::SkinImage(QWidget* parent, bool stretch)
    : TwipsPlaced<QWidget>(parent), stretch_(stretch) {}

void SkinImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  if (!stretch_ && !picture.isNull()) {
    SetBounds(Left(), Top(), Twips::FromPixels(picture.width()),
              Twips::FromPixels(picture.height()));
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
