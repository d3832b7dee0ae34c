// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation over a game: White's winning chance after each half-move
// as a curve, White's share light below it and Black's dark above, with
// the even line across the middle, the marked moves as dots in their
// colours and the half-move shown as an upright line. A click (or a drag)
// asks for a step to the half-move under the pointer.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "review_view/move_mark.h"

namespace corvane::review_view {

// One position of the game on the graph.
struct GraphPoint {
  // White's winning chance 0..100; none while the position is not analysed.
  std::optional<double> white_chance;
  // The mark of the half-move that led here.
  MoveMark mark = MoveMark::kNone;
};

class EvaluationGraph : public QWidget {
  Q_OBJECT

 public:
  explicit EvaluationGraph(QWidget* parent = nullptr);

  // points[0] is the start position, points[i] the position after
  // half-move i.
  void set_points(std::vector<GraphPoint> points);
  const std::vector<GraphPoint>& points() const { return points_; }
  // The half-move marked, or -1 for none.
  void set_shown_ply(int ply);
  int shown_ply() const { return shown_ply_; }

  // Where a point stands: the x of half-move ply, the y of a chance.
  int x_of(int ply) const;
  int y_of(double white_chance) const;
  // The half-move whose point is nearest to x; -1 without points.
  int ply_at(int x) const;

  QSize sizeHint() const override { return QSize(176, 72); }
  QSize minimumSizeHint() const override { return QSize(48, 32); }

 signals:
  // The user clicked or dragged to the point of ply; the graph itself does
  // not move its mark, the step it asks for does.
  void ply_clicked(int ply);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QRect plot() const;
  void ask_for_ply_at(int x);

  std::vector<GraphPoint> points_;
  int shown_ply_ = -1;
  int last_asked_ = -1;  // during one press and drag, each half-move is asked once
};

}  // namespace corvane::review_view
