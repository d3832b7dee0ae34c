// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/input_frame.h"

#include <QPainter>

#include "dialogs/colour.h"

namespace corvane::dialogs {

// Paints a flat grey panel with four thin lines whose ends stay in twips until each paint, so
// set_lines only stores them and schedules a repaint.
InputFrame::InputFrame(QWidget* parent) : TwipsPlaced<QWidget>(parent) {
  QPalette p = palette();
  p.setColor(QPalette::Window, to_qcolor(rgb(206, 206, 206)));
  setPalette(p);
  setAutoFillBackground(true);
}

void InputFrame::set_lines(const FrameLines& lines) {
  lines_ = lines;
  update();
}

void InputFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Width 0 makes the pen cosmetic: one pixel wide whatever the painter's scale.
  painter.setPen(QPen(to_qcolor(rgb(176, 208, 240)), 0));
  for (const FrameLine* line : {&lines_.top, &lines_.bottom, &lines_.left, &lines_.right}) {
    painter.drawLine(twips::to_pixels(line->x1), twips::to_pixels(line->y1),
                     twips::to_pixels(line->x2), twips::to_pixels(line->y2));
  }
}

}  // namespace corvane::dialogs
