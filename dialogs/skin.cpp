// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/skin.h"

namespace corvane::dialogs::skin {

// Loads pictures from Qt resources, the strip as RGB32 to match the face built from it.
QPixmap picture(const QString& name) { return QPixmap(":/skin/" + name + ".png"); }

QImage button_strip() {
  return QImage(":/skin/button_strip.png").convertToFormat(QImage::Format_RGB32);
}

}  // namespace corvane::dialogs::skin
