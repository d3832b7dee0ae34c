// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/window_layout.h"

#include "board_view/zoom.h"

namespace corvane::main_window {

// Scales one set of 100 % measurements by the factor of a zoom table row. An index outside the
// table throws at at(), so callers settle on a valid row first, as choose_zoom does.
WindowLayout layout_at_zoom(int index) {
  using board_view::zoomed;
  const board_view::ZoomLevel& level = board_view::kZoomTable.at(index);
  const float z = level.factor;
  WindowLayout layout;
  layout.client = QRect(0, 0, zoomed(361, z), zoomed(362, z));
  layout.board_image = QRect(0, 0, zoomed(366, z), zoomed(366, z));
  layout.toolbar_strip = QRect(zoomed(25, z), zoomed(347, z), zoomed(128, z), zoomed(16, z));
  // Lefts count from the strip's own left edge: the last button spans 112 to 128, the strip's full
  // width.
  const int button_left[6] = {0, 16, 40, 56, 96, 112};
  for (int i = 0; i < 6; ++i)
    layout.toolbar_buttons[i] =
        QRect(zoomed(button_left[i], z), level.icon_top, zoomed(16, z), zoomed(16, z));
  // Marker 0 is the lower one; choose_zoom swaps the two places when the board is turned.
  layout.turn_markers[0] = QRect(zoomed(349, z), zoomed(328, z), zoomed(9, z), zoomed(9, z));
  layout.turn_markers[1] = QRect(zoomed(349, z), zoomed(32, z), zoomed(9, z), zoomed(9, z));
  layout.status_line = QRect(zoomed(180, z), zoomed(346, z), zoomed(153, z), zoomed(17, z));
  return layout;
}

}  // namespace corvane::main_window
