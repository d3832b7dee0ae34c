// SPDX-License-Identifier: GPL-3.0-or-later
#include "piece_paths.h"

// Builds the rounded set of pieces as vector paths, from a few shared shapes and hand-placed
// curves. Each builder unites its parts into one body, so that a stroke runs around the whole
// piece and not around every part; lines in details then mark the joints that the union hides.
// DesignPiece() picks the builder, which makes its design anew on each call and keeps no state.
// The shape helpers stand outside the unnamed namespace because the geometric set uses them too.
QPainterPath RoundedBox(double x, double y, double w, double h, double r) {
  QPainterPath p;
  p.addRoundedRect(x, y, w, h, r, r);
  return p;
}

QPainterPath Circle(double cx, double cy, double r) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), r, r);
  return p;
}

QPainterPath Line(double x1, double y1, double x2, double y2) {
  QPainterPath p;
  p.moveTo(x1, y1);
  p.lineTo(x2, y2);
  return p;
}

namespace {

// The plinth every piece stands on, and the line where the piece meets it.
QPainterPath Plinth(double halfWidth) {
  // Ends at 82 + 10 = 92, the base line of the design cell, and is centred on x = 50: a half width
  // of 24 gives 26 to 74.
  return RoundedBox(50 - halfWidth, 82, 2 * halfWidth, 10, 3);
}

PieceDesign Pawn() {
  PieceDesign d;
  QPainterPath stem;
  // The sides mirror each other about x = 50, so a point at x has its partner at 100 - x, as 43
  // and 57 here. The foot at 83 reaches one unit into the plinth, which starts at 82, so the union
  // leaves no gap.
  stem.moveTo(43, 50);
  stem.cubicTo(43, 62, 33, 71, 30, 83);
  stem.lineTo(70, 83);
  stem.cubicTo(67, 71, 57, 62, 57, 50);
  stem.closeSubpath();
  d.body = Circle(50, 33, 12)
               .united(RoundedBox(37, 45, 26, 8, 3))
               .united(stem)
               .united(Plinth(24));
  d.details = {Line(30, 83, 70, 83), Line(39, 49, 61, 49)};
  return d;
}

PieceDesign Rook() {
  PieceDesign d;
  QPainterPath top = RoundedBox(27, 13, 46, 20, 1.5);
  // Two notches cut the top into three merlons.
  QPainterPath notches;
  // The notches start at 11, above the top's edge at 13, so that the cut is open upwards. They end
  // at 21 and leave 12 units of solid wall below.
  notches.addRect(38.5, 11, 7, 10);
  notches.addRect(54.5, 11, 7, 10);
  top = top.subtracted(notches);
  QPainterPath shaft;
  shaft.moveTo(34, 33);
  shaft.lineTo(66, 33);
  shaft.lineTo(68, 71);
  shaft.lineTo(32, 71);
  shaft.closeSubpath();
  d.body = top.united(shaft).united(RoundedBox(28, 70, 44, 12, 2)).united(Plinth(25));
  d.details = {Line(30, 33, 70, 33), Line(33, 71, 67, 71), Line(28, 82, 72, 82)};
  return d;
}

PieceDesign Bishop() {
  PieceDesign d;
  QPainterPath mitre;
  mitre.moveTo(50, 18);
  mitre.cubicTo(69, 29, 73, 47, 65, 61);
  mitre.lineTo(35, 61);
  mitre.cubicTo(27, 47, 31, 29, 50, 18);
  mitre.closeSubpath();
  QPainterPath foot;
  foot.moveTo(41, 68);
  foot.lineTo(59, 68);
  foot.cubicTo(60, 75, 64, 79, 68, 83);
  foot.lineTo(32, 83);
  foot.cubicTo(36, 79, 40, 75, 41, 68);
  foot.closeSubpath();
  d.body = mitre.united(Circle(50, 14, 5.5))
               .united(RoundedBox(33, 60, 34, 9, 3))
               .united(foot)
               .united(Plinth(24));
  d.details = {Line(59, 31, 47, 47), Line(35, 61, 65, 61), Line(32, 83, 68, 83)};
  return d;
}

PieceDesign Queen() {
  PieceDesign d;
  // Five crown points, the middle one the highest, over a closed band.
  const double px[] = {19, 34, 50, 66, 81};
  // Pairs with px by index. Each pair is used twice, as a tip of the crown and as the middle of
  // its ball, so changing it moves both.
  const double py[] = {32, 24, 20, 24, 32};
  QPainterPath crown;
  crown.moveTo(29, 72);
  crown.lineTo(px[0], py[0]);
  crown.lineTo(37, 53);
  crown.lineTo(px[1], py[1]);
  crown.lineTo(45, 50);
  crown.lineTo(px[2], py[2]);
  crown.lineTo(55, 50);
  crown.lineTo(px[3], py[3]);
  crown.lineTo(63, 53);
  crown.lineTo(px[4], py[4]);
  crown.lineTo(71, 72);
  crown.closeSubpath();
  QPainterPath body = crown.united(RoundedBox(28, 70, 44, 12, 3)).united(Plinth(25));
  for (int i = 0; i < 5; ++i) body = body.united(Circle(px[i], py[i], 4.5));
  d.body = body;
  d.details = {Line(30, 71, 70, 71), Line(28, 82, 72, 82)};
  return d;
}

PieceDesign King() {
  PieceDesign d;
  QPainterPath cross = RoundedBox(46.5, 5, 7, 22, 1).united(RoundedBox(40, 10, 20, 7, 1));
  // Two lobes meeting at a central pillar.
  QPainterPath crown;
  crown.moveTo(31, 71);
  crown.cubicTo(18, 58, 22, 38, 36, 38);
  // The lobes meet at (50, 48), where the pillar's line in details starts; the two have to move
  // together.
  crown.cubicTo(43, 38, 47, 43, 50, 48);
  crown.cubicTo(53, 43, 57, 38, 64, 38);
  crown.cubicTo(78, 38, 82, 58, 69, 71);
  crown.closeSubpath();
  QPainterPath knob;
  // Reaches from 26 to 44 and so takes in the foot of the cross, which ends at 27.
  knob.addEllipse(QPointF(50, 35), 6.5, 9);
  d.body = cross.united(knob)
               .united(crown)
               .united(RoundedBox(28, 69, 44, 13, 3))
               .united(Plinth(25));
  d.details = {Line(50, 48, 50, 69), Line(30, 70, 70, 70), Line(28, 82, 72, 82)};
  return d;
}

PieceDesign Knight() {
  PieceDesign d;
  // A horse's head facing left: chest, jaw, muzzle, nose ridge, ear, mane.
  QPainterPath head;
  head.moveTo(35, 83);
  head.cubicTo(35, 72, 42, 64, 47, 56);
  head.cubicTo(40, 58, 33, 61, 27, 63);
  head.cubicTo(20, 65, 14, 60, 16, 54);
  head.lineTo(18, 48);
  head.cubicTo(24, 40, 31, 31, 38, 23);
  head.lineTo(42, 10);
  head.lineTo(50, 18);
  head.cubicTo(66, 19, 79, 33, 80, 52);
  head.cubicTo(81, 64, 79, 74, 77, 83);
  head.closeSubpath();
  d.body = head.united(Plinth(26));
  QPainterPath mane;
  mane.moveTo(53, 22);
  mane.cubicTo(65, 27, 72, 40, 72, 56);
  QPainterPath mouth;
  mouth.moveTo(16.5, 57);
  mouth.lineTo(25, 57.5);
  // The mane and the mouth are open lines, meant for stroking only; the eye is a closed shape and
  // goes into dots, which are filled.
  d.details = {mane, mouth, Line(35, 83, 77, 83)};
  QPainterPath eye;
  eye.addEllipse(QPointF(37, 33), 3, 2.4);
  d.dots = {eye, Circle(21.5, 50, 1.6)};
  return d;
}

}  // namespace

PieceDesign DesignPiece(PieceKind kind) {
  switch (kind) {
    case PieceKind::Pawn: return Pawn();
    case PieceKind::Knight: return Knight();
    case PieceKind::Bishop: return Bishop();
    case PieceKind::Rook: return Rook();
    case PieceKind::Queen: return Queen();
    case PieceKind::King: return King();
  }
  // Reached only by a value outside the six kinds, which gets a design with nothing to draw.
  return {};
}
