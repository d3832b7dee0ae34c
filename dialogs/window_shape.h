// SPDX-License-Identifier: GPL-3.0-or-later
// The message window's outline: rounded corners, the top row left out.
#pragma once

#include <QRegion>

// The outline of a window w x h pixels (unrounded; w >= 17 and h >= 16 for
// the corners not to meet). The top corners are cut one pixel deeper on the
// left than on the right; the bottom corners are symmetric.
namespace corvane::dialogs {

QRegion window_outline(double w, double h);

}  // namespace corvane::dialogs
