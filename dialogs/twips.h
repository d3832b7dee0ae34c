// SPDX-License-Identifier: GPL-3.0-or-later
// Window and control geometry is kept in twips, 1/1440 inch, as the dialogs
// were designed; at 96 dpi a pixel is 15 twips.
#pragma once

#include <cmath>

namespace corvane::dialogs::twips {

inline constexpr double kPerPixel = 15.0;

// Rounds to the nearest integer, a half to the even neighbour.
inline int round_half_even(double value) {
  const double whole = std::trunc(value);
  if (std::fabs(value - whole) == 0.5) return static_cast<int>(2.0 * std::round(value / 2.0));
  return static_cast<int>(std::round(value));
}

inline int to_pixels(double twips) { return round_half_even(twips / kPerPixel); }
inline double from_pixels(double pixels) { return pixels * kPerPixel; }

}  // namespace corvane::dialogs::twips
