// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the dialogs' properties carry them: red + 256 * green + 65536 * blue.
#pragma once

#include <QColor>
#include <cstdint>

namespace corvane::dialogs {

using Colour = uint32_t;

constexpr Colour rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 |
         static_cast<Colour>(blue) << 16;
}

inline QColor to_qcolor(Colour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace corvane::dialogs
