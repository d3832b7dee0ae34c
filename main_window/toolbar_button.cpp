// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/toolbar_button.h"

#include <QMouseEvent>

namespace corvane::main_window {

// A picture label that emits clicked for a left press and release over it; pressed_ carries the
// press to the release.
ToolbarButton::ToolbarButton(const QPixmap& picture, const QString& tool_tip, QWidget* parent)
    : QLabel(parent) {
  setPixmap(picture);
  setScaledContents(true);  // the zoom stretches the picture over the button's size
  setToolTip(tool_tip);
}

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void ToolbarButton::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release here even after the pointer has left, hence the rect test.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace corvane::main_window
