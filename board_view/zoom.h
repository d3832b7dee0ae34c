// SPDX-License-Identifier: GPL-3.0-or-later
// The eight zoom levels of the board: the factor that stretches the board
// image onto the window, with the toolbar and status line settings of each.
#pragma once

#include <array>
#include <cmath>

namespace corvane::board_view {

struct ZoomLevel {
  const char* caption;
  float factor;
  int icon_top;   // top of the toolbar pictures inside their strip, client pixels
  int font_size;  // status line, points
};
inline constexpr std::array<ZoomLevel, 8> kZoomTable{{
    {"75 %", 0.75f, -1, 7},
    {"100 %", 1.0f, -1, 8},
    {"125 %", 1.25f, -1, 11},
    {"150 %", 1.5f, -2, 13},
    {"175 %", 1.75f, -1, 15},
    {"200 %", 2.0f, -2, 17},
    {"225 %", 2.25f, -1, 19},
    {"250 %", 2.5f, -2, 21},
}};
inline constexpr int kDefaultZoomIndex = 1;

// Board pixels times the zoom, to whole client pixels, halves to even.
inline int zoomed(double board_pixels, float zoom) {
  return static_cast<int>(std::nearbyint(board_pixels * zoom));
}

}  // namespace corvane::board_view
