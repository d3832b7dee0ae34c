// SPDX-License-Identifier: GPL-3.0-or-later
// The input box's frame around its text field, with the four thin
// light-blue lines drawn on it, under the field.
#pragma once

#include <QWidget>

#include "dialogs/twips_placed.h"

namespace corvane::dialogs {

// A straight line from (x1, y1) to (x2, y2), in twips within its frame.
struct FrameLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct FrameLines {
  FrameLine top, bottom, left, right;
};

class InputFrame : public TwipsPlaced<QWidget> {
 public:
  explicit InputFrame(QWidget* parent);

  const FrameLines& lines() const { return lines_; }
  void set_lines(const FrameLines& lines);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FrameLines lines_;
};

}  // namespace corvane::dialogs
