// The skin pictures, compiled into the library: nothing is read from disk.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace Skin {

// The picture of that name (the file art/skin/<name>.png); null if there is none.
QPixmap Picture(const QString& name);

// The skinnable button's 144 x 24 strip: resting face in pixels 0..71,
// sunken face in 72..143.
QImage ButtonStrip();

}  // namespace Skin
