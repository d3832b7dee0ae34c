// SPDX-License-Identifier: GPL-3.0-or-later
// The skin pictures, compiled into the library: nothing is read from disk.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace corvane::dialogs::skin {

// The picture of that name (the file art/skin/<name>.png); null if there is none.
QPixmap picture(const QString& name);

// The skinned button's 144 x 24 strip: resting face in pixels 0..71,
// sunken face in 72..143.
QImage button_strip();

}  // namespace corvane::dialogs::skin
