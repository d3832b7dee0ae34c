// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's parts stand at each zoom, in client pixels.
#pragma once

#include <QRect>
#include <array>

namespace corvane::main_window {

struct WindowLayout {
  QRect client;       // the client area, 361 x 362 at 100 %
  QRect board_image;  // the stretched board image
  QRect toolbar_strip;
  std::array<QRect, 6> toolbar_buttons;  // inside the strip (top from the zoom table)
  std::array<QRect, 2> turn_markers;     // user to move, computer to move
  QRect status_line;
};
WindowLayout layout_at_zoom(int index);

}  // namespace corvane::main_window
