// SPDX-License-Identifier: GPL-3.0-or-later
// The free fonts that stand in for the Windows fonts the window design names
// (Tahoma, Verdana, Arial), sized in pixels so that layouts do not depend on
// the screen's dpi: a point size is taken at 96 dpi.
#pragma once

#include <QFont>

namespace corvane::platform {

enum class FontFace { kTahoma, kVerdana, kArial };
QFont design_font(FontFace face, double point_size, bool bold = false);

}  // namespace corvane::platform
