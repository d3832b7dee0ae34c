// SPDX-License-Identifier: GPL-3.0-or-later
// The review's colours beside the window's skin: the light and dark
// shares take the board's paper and its dark frame, the shown half-move
// the toolbar's orange.
#pragma once

#include <QColor>

namespace corvane::review_view {

inline const QColor kWhiteShare(246, 240, 226);
inline const QColor kBlackShare(74, 52, 44);
inline const QColor kEvenLine(150, 130, 120);
inline const QColor kShownPly(192, 64, 0);
inline const QColor kDotOutline(255, 255, 255);
inline const QColor kFrame(96, 0, 0);

}  // namespace corvane::review_view
