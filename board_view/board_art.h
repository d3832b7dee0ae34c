// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of art/board, compiled into the board view as resources.
#pragma once

#include <QIcon>
#include <QImage>

#include "board_view/board_theme.h"

namespace corvane::board_view {

// The toolbar picture of button index, 16 x 16: S < > E M H for index 0..5;
// a null image for any other index.
QImage toolbar_icon(int index);
// The help panel's 273 x 273 paper texture.
QImage paper_texture();
// The program's icon (a knight) in 64, 128 and 256 pixels.
QIcon application_icon();

// The pictures of a piece set, the design's by default.
QImage piece_sheet_picture(const PieceSet& set = kPieceSets.front());
QImage silhouette_sheet_picture(const PieceSet& set = kPieceSets.front());
// The pieces of the sheets six times larger, on transparency.
QImage piece_art_picture(const PieceSet& set = kPieceSets.front());
QImage frame_stamp_picture();

}  // namespace corvane::board_view
