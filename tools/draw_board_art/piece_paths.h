// SPDX-License-Identifier: GPL-3.0-or-later
// The vector designs of the six chess pieces, in a 100 x 100 design cell
// (y downwards, the base standing on y = 92).
#pragma once

#include <QPainterPath>
#include <vector>

enum class PieceKind { Pawn, Knight, Bishop, Rook, Queen, King };

struct PieceDesign {
  QPainterPath body;                 // the filled outline of the whole piece
  std::vector<QPainterPath> details;  // inner lines, stroked over the fill
  std::vector<QPainterPath> dots;     // small filled marks (the knight's eye)
};

// The design's pieces: rounded, with inner lines.
PieceDesign DesignPiece(PieceKind kind);

// The shapes the designs are made of, in design units.
QPainterPath RoundedBox(double x, double y, double w, double h, double r);
QPainterPath Circle(double cx, double cy, double r);
QPainterPath Line(double x1, double y1, double x2, double y2);
// The second set: straight edges, circles and plain bands.
PieceDesign DesignGeometricPiece(PieceKind kind);
