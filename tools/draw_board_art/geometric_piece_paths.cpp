// SPDX-License-Identifier: GPL-3.0-or-later
// The second piece set: every piece made of straight-edged polygons, circles
// and plain bands, on a two-step base.
#include <QPolygonF>
#include <initializer_list>

#include "piece_paths.h"

namespace {

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath p;
  p.addPolygon(QPolygonF(points));
  p.closeSubpath();
  return p;
}

// The step and the plinth under every piece, and the lines between them.
void AddBase(PieceDesign& d, double stepHalfWidth = 20) {
  d.body = d.body.united(RoundedBox(50 - stepHalfWidth, 75, 2 * stepHalfWidth, 10, 1))
               .united(RoundedBox(22, 84, 56, 8, 1.5));
  d.details.push_back(Line(24, 84, 76, 84));
}

PieceDesign Pawn() {
  PieceDesign d;
  d.body = Circle(50, 33, 12)
               .united(RoundedBox(38, 46, 24, 6, 1))
               .united(Polygon({{43, 52}, {57, 52}, {64, 76}, {36, 76}}));
  d.details = {Line(39, 52, 61, 52)};
  AddBase(d, 18);
  return d;
}

PieceDesign Rook() {
  PieceDesign d;
  QPainterPath top = RoundedBox(29, 14, 42, 20, 1);
  QPainterPath notches;
  notches.addRect(39, 12, 6, 10);
  notches.addRect(55, 12, 6, 10);
  d.body = top.subtracted(notches).united(RoundedBox(34, 33, 32, 44, 0.5));
  d.details = {Line(36, 55, 64, 55)};
  AddBase(d);
  return d;
}

PieceDesign Bishop() {
  PieceDesign d;
  const QPainterPath mitre = Polygon({{50, 17}, {67, 40}, {60, 62}, {40, 62}, {33, 40}});
  const QPainterPath slit = Polygon({{53, 28}, {58, 31.5}, {49, 46}, {44, 42.5}});
  d.body = mitre.subtracted(slit)
               .united(Circle(50, 13, 5))
               .united(RoundedBox(37, 61, 26, 7, 1))
               .united(Polygon({{44, 67}, {56, 67}, {62, 76}, {38, 76}}));
  d.details = {Line(40, 62, 60, 62)};
  AddBase(d);
  return d;
}

PieceDesign Queen() {
  PieceDesign d;
  // Five sharp points, the middle one the highest and crowned by a ball.
  d.body = Polygon({{33, 69},
                    {19, 30},
                    {33, 48},
                    {36, 22},
                    {44, 44},
                    {50, 16},
                    {56, 44},
                    {64, 22},
                    {67, 48},
                    {81, 30},
                    {67, 69}})
               .united(Circle(50, 13, 4.5))
               .united(RoundedBox(31, 67, 38, 9, 1));
  d.details = {Line(33, 68, 67, 68)};
  AddBase(d, 22);
  return d;
}

PieceDesign King() {
  PieceDesign d;
  const QPainterPath cross = RoundedBox(46, 3, 8, 24, 0.5).united(RoundedBox(38, 9, 24, 8, 0.5));
  d.body = cross.united(Polygon({{28, 29}, {72, 29}, {62, 68}, {38, 68}}))
               .united(RoundedBox(33, 66, 34, 10, 1));
  d.details = {Line(31, 40, 69, 40), Line(38, 67, 62, 67)};
  AddBase(d, 22);
  return d;
}

PieceDesign Knight() {
  PieceDesign d;
  // An angular horse's head facing left: chest, jaw, muzzle, forehead, ear,
  // the top of the neck and the back of the mane.
  d.body = Polygon({{35, 76},
                    {41, 60},
                    {25, 59},
                    {16, 53},
                    {16, 44},
                    {33, 27},
                    {37, 9},
                    {46, 21},
                    {59, 21},
                    {73, 35},
                    {77, 76}});
  d.details = {Line(51, 25, 68, 41), Line(17, 53, 26, 53)};
  d.dots = {Circle(34, 35, 2.8), Circle(21, 47, 1.6)};
  AddBase(d, 22);
  return d;
}

}  // namespace

PieceDesign DesignGeometricPiece(PieceKind kind) {
  switch (kind) {
    case PieceKind::Pawn:
      return Pawn();
    case PieceKind::Knight:
      return Knight();
    case PieceKind::Bishop:
      return Bishop();
    case PieceKind::Rook:
      return Rook();
    case PieceKind::Queen:
      return Queen();
    case PieceKind::King:
      return King();
  }
  return {};
}
