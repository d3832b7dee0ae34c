// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <algorithm>
#include <cmath>

namespace corvane::platform {

QFont design_font(FontFace face, double point_size, bool bold) {
  // Verdana's wide humanist shapes are closest to DejaVu Sans; Liberation
  // Sans has Arial's metrics and comes near Tahoma's narrower ones.
  QFont font(face == FontFace::kVerdana ? "DejaVu Sans" : "Liberation Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(point_size * 96.0 / 72.0))));
  font.setBold(bold);
  return font;
}

}  // namespace corvane::platform
