// SPDX-License-Identifier: GPL-3.0-or-later
// An image piece of a skinned window, placed in twips. A stretched image
// scales its picture to its box; any other takes the size of its picture.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "dialogs/twips_placed.h"

namespace corvane::dialogs {

class SkinImage : public TwipsPlaced<QWidget> {
 public:
  SkinImage(QWidget* parent, bool stretch);

  const QPixmap& picture() const { return picture_; }
  // A null picture leaves the image empty at its present size.
  void set_picture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  bool stretch_;
};

}  // namespace corvane::dialogs
