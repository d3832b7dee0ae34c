#include "dialogs/input_frame.h"

#include <QPainter>

#include "dialogs/colour.h"

InputFrame::InputFrame(QWidget* parent) : TwipsPlaced<QWidget>(parent) {
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(RGB(206, 206, 206)));
  setPalette(p);
  setAutoFillBackground(true);
}

void InputFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(ToQColor(RGB(176, 208, 240)), 0));
  for (const FrameLine* line : {&LineUp, &LineDown, &LineLeft, &LineRight}) {
    painter.drawLine(Twips::ToPixels(line->X1), Twips::ToPixels(line->Y1),
                     Twips::ToPixels(line->X2), Twips::ToPixels(line->Y2));
  }
}
