// SPDX-License-Identifier: GPL-3.0-or-later
// The two piece sheets, 246 x 82, cells of 41 x 41: columns pawn, knight,
// bishop, rook, queen, king; row 0 white, row 1 black.
#pragma once

#include <QColor>
#include <QImage>
#include <vector>

#include "piece_paths.h"

struct Palette {
  QColor fill, outline, detail;
  QColor rim;  // invalid: no rim
};

// A piece set's look: its designs and the colours of each side.
struct PieceStyle {
  PieceDesign (*design)(PieceKind);
  Palette white, black;
};

// The design's pieces, and the second set in a flat, geometric style.
PieceStyle ClassicStyle();
PieceStyle GeometricStyle();

struct PieceSheets {
  QImage pieces;       // each piece in its colours on pure white (the AND mask)
  QImage silhouettes;  // each piece's outline filled pure white on pure black
};

// Both sheets from the same rendering, so that every pixel is either inside
// a silhouette (white in the silhouette sheet) or pure white in the piece
// sheet: drawing with AND then OR leaves everything outside a piece as it was.
PieceSheets DrawPieceSheets(const PieceStyle& style);

// The same pieces, magnification times larger, on transparency with
// smoothed edges: the board view scales them to the screen's pixels.
QImage DrawPieceArt(const PieceStyle& style, int magnification);

// The pieces of each set drawn over light and dark squares with AND then OR,
// for looking at the designs (per set 2 rows of 6 squares per colour,
// magnified by scale).
QImage PreviewPieces(const std::vector<PieceSheets>& sets, int scale);
