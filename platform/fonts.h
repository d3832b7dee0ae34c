// The free fonts that stand in for the Windows fonts the window design names
// (Tahoma, Verdana, Arial), sized in pixels so that layouts do not depend on
// the screen's dpi: a point size is taken at 96 dpi.
#pragma once

#include <QFont>

namespace Platform {

enum class FontFace { Tahoma, Verdana, Arial };
QFont DesignFont(FontFace face, double pointSize, bool bold = false);

}  // namespace Platform
