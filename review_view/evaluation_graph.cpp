// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/evaluation_graph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "review_view/review_colours.h"

namespace corvane::review_view {

namespace {

// Draws the winning chances of a game as a filled curve and turns mouse positions back into
// half-moves. x_of and y_of place everything inside plot(), and ply_at inverts x_of, so clicks
// agree with what is painted. A press or drag only emits ply_clicked; the upright line moves when
// set_shown_ply is called.
constexpr int kDotRadius = 3;

}  // namespace

EvaluationGraph::EvaluationGraph(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  setToolTip("Evaluation: White's winning chance after each move; click to step there");
}

void EvaluationGraph::set_points(std::vector<GraphPoint> points) {
  points_ = std::move(points);
  update();
}

void EvaluationGraph::set_shown_ply(int ply) {
  if (ply == shown_ply_) return;
  shown_ply_ = ply;
  update();
}

// Inside the one-pixel frame, with room for the dots at either end.
QRect EvaluationGraph::plot() const {
  return rect().adjusted(kDotRadius + 1, 1, -kDotRadius - 1, -1);
}

int EvaluationGraph::x_of(int ply) const {
  const QRect area = plot();
  const int last = static_cast<int>(points_.size()) - 1;
  // With a single point there is no span to divide by, so it stands in the middle.
  if (last <= 0) return area.left() + area.width() / 2;
  // Using the width less 1 puts the last point on the last pixel column: 41 points over 161 pixels
  // place ply 10 at 40 from the left.
  return area.left() + static_cast<int>(std::lround(double(ply) * (area.width() - 1) / last));
}

int EvaluationGraph::y_of(double white_chance) const {
  const QRect area = plot();
  const double chance = std::clamp(white_chance, 0.0, 100.0);
  // Pixel rows count downwards, hence 100 - chance: in an area 70 high, 100 is the top row and 0
  // is 69 below it.
  return area.top() + static_cast<int>(std::lround((100.0 - chance) * (area.height() - 1) / 100.0));
}

int EvaluationGraph::ply_at(int x) const {
  const int last = static_cast<int>(points_.size()) - 1;
  if (last < 0) return -1;
  if (last == 0) return 0;
  const QRect area = plot();
  const double ply = double(x - area.left()) * last / std::max(1, area.width() - 1);
  // A drag can leave the plot on either side; the clamp then gives the first or last half-move.
  return std::clamp(static_cast<int>(std::lround(ply)), 0, last);
}

void EvaluationGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBlackShare);
  const QRect area = plot();
  const int bottom = rect().bottom();
  painter.setRenderHint(QPainter::Antialiasing);

  // White's share: under the curve, for each run of analysed positions.
  const int count = static_cast<int>(points_.size());
  // Each run of known chances gets a closed path of its own, so positions without one stay dark
  // instead of being bridged by a straight line.
  for (int first = 0; first < count;) {
    if (!points_[first].white_chance) {
      ++first;
      continue;
    }
    int end = first;
    while (end < count && points_[end].white_chance) ++end;
    QPainterPath share;
    share.moveTo(x_of(first), bottom + 1);
    for (int ply = first; ply < end; ++ply)
      share.lineTo(x_of(ply), y_of(*points_[ply].white_chance));
    share.lineTo(x_of(end - 1), bottom + 1);
    share.closeSubpath();
    painter.fillPath(share, kWhiteShare);
    first = end;
  }

  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kEvenLine, 1, Qt::DashLine));
  painter.drawLine(area.left(), y_of(50), area.right(), y_of(50));

  // The shown ply is set independently of the points, so it may be -1 or past their end; then no
  // line is drawn.
  if (shown_ply_ >= 0 && shown_ply_ < count) {
    painter.setPen(QPen(kShownPly, 2));
    painter.drawLine(x_of(shown_ply_), rect().top(), x_of(shown_ply_), bottom);
  }

  painter.setRenderHint(QPainter::Antialiasing);
  for (int ply = 0; ply < count; ++ply) {
    const GraphPoint& point = points_[ply];
    // A marked move without a chance has no height to stand at, so its dot waits for the analysis.
    if (point.mark == MoveMark::kNone || !point.white_chance) continue;
    painter.setPen(QPen(kDotOutline, 1));
    painter.setBrush(mark_colour(point.mark));
    painter.drawEllipse(QPoint(x_of(ply), y_of(*point.white_chance)), kDotRadius, kDotRadius);
  }

  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(kFrame);
  // The brush of the last dot is still set and would fill the whole graph with its colour.
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EvaluationGraph::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Forgetting the last request lets a new press ask for the same half-move again.
  last_asked_ = -1;
  ask_for_ply_at(event->position().toPoint().x());
}

void EvaluationGraph::mouseMoveEvent(QMouseEvent* event) {
  // In a move event the held buttons are in buttons(); button() reports none.
  if (event->buttons() & Qt::LeftButton) ask_for_ply_at(event->position().toPoint().x());
}

void EvaluationGraph::ask_for_ply_at(int x) {
  const int ply = ply_at(x);
  if (ply < 0 || ply == last_asked_) return;
  last_asked_ = ply;
  emit ply_clicked(ply);
}

}  // namespace corvane::review_view
