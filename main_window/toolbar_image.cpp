/*
 * Runs a stored handler when a left press is followed by a release inside the image; a flag links
 * the two events.
 */
#include "main_window/toolbar_image.h"

#include <QMouseEvent>

ToolbarImage::ToolbarImage(const QPixmap& picture, const QString& toolTip, QWidget* parent)
    : QLabel(parent) {
  setPixmap(picture);
  setScaledContents(true);  // the zoom stretches the picture over the image's size
  setToolTip(toolTip);
}

void ToolbarImage::SetClickHandler(std::function<void()> handler) {
  clickHandler_ = std::move(handler);
}

void ToolbarImage::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void ToolbarImage::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  // An empty std::function would throw when called, so a click without a handler does nothing.
  if (click && clickHandler_) clickHandler_();
}
