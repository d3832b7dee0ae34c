// A piece of a skinned window placed in twips. The widget's pixel geometry
// follows: position and size are rounded separately, so a piece keeps the
// pixel size of its picture wherever it stands.
#pragma once

#include <QRectF>

#include "dialogs/twips.h"

template <class Base>
class TwipsPlaced : public Base {
 public:
  using Base::Base;

  double Left() const { return bounds_.x(); }
  double Top() const { return bounds_.y(); }
  double Width() const { return bounds_.width(); }
  double Height() const { return bounds_.height(); }

  void SetLeft(double left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(double top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(double width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(double height) { SetBounds(Left(), Top(), Width(), height); }
  void Move(double left, double top) { SetBounds(left, top, Width(), Height()); }

  // Every change of place or size comes here.
  virtual void SetBounds(double left, double top, double width, double height) {
    bounds_ = QRectF(left, top, width, height);
    this->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width),
                      Twips::ToPixels(height));
  }

 private:
  QRectF bounds_;
};
