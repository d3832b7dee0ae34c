#include "dialogs/skin.h"

namespace Skin {

QPixmap Picture(const QString& name) { return QPixmap(":/skin/" + name + ".png"); }

QImage ButtonStrip() {
  return QImage(":/skin/button_strip.png").convertToFormat(QImage::Format_RGB32);
}

}  // namespace Skin
