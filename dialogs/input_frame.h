// FraInput: the input box's frame around its text field, with the four thin
// light-blue lines drawn on it, under the field.
#pragma once

#include <QWidget>

#include "dialogs/twips_placed.h"

// A straight line from (X1, Y1) to (X2, Y2), in twips within its frame.
struct FrameLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  void Set(double x1, double y1, double x2, double y2) { X1 = x1, Y1 = y1, X2 = x2, Y2 = y2; }
};

class InputFrame : public TwipsPlaced<QWidget> {
 public:
  explicit InputFrame(QWidget* parent);

  FrameLine LineUp, LineDown, LineLeft, LineRight;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
