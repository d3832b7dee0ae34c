// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar's font at a window width: the desktop's own where all
// entries fit, else the largest smaller one at which they do.
#pragma once

class QMenuBar;

namespace corvane::main_window {

// Sets the bar's font so that its entries fit width pixels without the
// overflow button; the bar keeps the height it has with the desktop's font,
// so the window's height does not change with it.
void fit_menu_bar_font(QMenuBar& bar, int width);

}  // namespace corvane::main_window
