// SPDX-License-Identifier: GPL-3.0-or-later
// The player's rating over time: one point after each rated game, the line
// through them and a band of the rating's deviation around it, on axes of
// rating and date.
#pragma once

#include <QDateTime>
#include <QWidget>
#include <vector>

namespace corvane::games_view {

struct RatingPoint {
  QDateTime when;
  double rating = 0;
  double deviation = 0;
};

class RatingPlot : public QWidget {
  Q_OBJECT

 public:
  explicit RatingPlot(QWidget* parent = nullptr);

  // The points in any order; they are drawn by time.
  void show_points(std::vector<RatingPoint> points);
  const std::vector<RatingPoint>& points() const { return points_; }

  // The ratings at the bottom and top of the plot: whole hundreds around
  // every point's band.
  double lowest_shown() const { return lowest_; }
  double highest_shown() const { return highest_; }
  // Where a point is drawn in the widget (tests).
  QPointF position_of(const RatingPoint& point) const;

  QSize sizeHint() const override { return {420, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF plot_area() const;
  double x_of(const QDateTime& when) const;
  double y_of(double rating) const;

  std::vector<RatingPoint> points_;
  double lowest_ = 1400, highest_ = 1600;
};

}  // namespace corvane::games_view
