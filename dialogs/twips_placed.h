// SPDX-License-Identifier: GPL-3.0-or-later
// A piece of a skinned window placed in twips. The widget's pixel geometry
// follows: position and size are rounded separately, so a piece keeps the
// pixel size of its picture wherever it stands.
#pragma once

#include <QRectF>

#include "dialogs/twips.h"

namespace corvane::dialogs {

template <class Base>
class TwipsPlaced : public Base {
 public:
  using Base::Base;

  double twips_left() const { return bounds_.x(); }
  double twips_top() const { return bounds_.y(); }
  double twips_width() const { return bounds_.width(); }
  double twips_height() const { return bounds_.height(); }

  void set_twips_left(double left) {
    set_twips_bounds(left, twips_top(), twips_width(), twips_height());
  }
  void set_twips_top(double top) {
    set_twips_bounds(twips_left(), top, twips_width(), twips_height());
  }
  void set_twips_width(double width) {
    set_twips_bounds(twips_left(), twips_top(), width, twips_height());
  }
  void set_twips_height(double height) {
    set_twips_bounds(twips_left(), twips_top(), twips_width(), height);
  }
  void move_twips(double left, double top) {
    set_twips_bounds(left, top, twips_width(), twips_height());
  }

  // Every change of place or size comes here.
  virtual void set_twips_bounds(double left, double top, double width, double height) {
    bounds_ = QRectF(left, top, width, height);
    this->setGeometry(twips::to_pixels(left), twips::to_pixels(top), twips::to_pixels(width),
                      twips::to_pixels(height));
  }

 private:
  QRectF bounds_;
};

}  // namespace corvane::dialogs
