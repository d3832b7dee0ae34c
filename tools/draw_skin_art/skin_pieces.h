// SPDX-License-Identifier: GPL-3.0-or-later
// The skin pieces, each drawn at its size in pixels.
#pragma once

#include <QImage>

// Message window frame: title caps and gradient, edges and bottom corners.
QImage DrawTitleLeft();          // 16 x 30
QImage DrawTitle();              // 19 x 29, stretched along the title bar
QImage DrawTitleRight();         // 29 x 30
QImage DrawEdgeLeft();           // 4 wide, stretched down
QImage DrawEdgeRight();          // 4 wide, stretched down
QImage DrawEdgeBottom();         // 4 high, stretched across
QImage DrawCornerBottomLeft();   // 13 x 11
QImage DrawCornerBottomRight();  // 11 x 14

// Push-button faces of the message window (73 x 21) and its close button (13 x 13).
enum class FaceState { Resting, Hover, Pressed };
QImage DrawButtonFace(FaceState state);
QImage DrawCloseFace(FaceState state);

// The skinnable button's strip: resting face in 0..71, sunken face in 72..143.
QImage DrawButtonStrip();  // 144 x 24

// Title-bar pictures: the four 32 x 32 message icons and the 16 x 16 built-in one.
QImage DrawIconCritical();
QImage DrawIconExclamation();
QImage DrawIconInformation();
QImage DrawIconQuestion();
QImage DrawTitleIcon();
