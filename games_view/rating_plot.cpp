// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/rating_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"

namespace corvane::games_view {

namespace {

// Draws ratings over time as a line with dots inside a band of plus and minus the deviation.
// show_points sorts the points and fixes the vertical range; x_of and y_of then map times and
// ratings into plot_area, and paintEvent places everything through them. As the area is worked out
// from the widget's current size each time, a resize needs no stored positions to be renewed.
constexpr double kLeftMargin = 40, kRightMargin = 12, kTopMargin = 8, kBottomMargin = 20;
const QColor kLine(192, 64, 0);
const QColor kBand(192, 64, 0, 48);
const QColor kAxis(89, 0, 0);

}  // namespace

RatingPlot::RatingPlot(QWidget* parent) : QWidget(parent) { setMinimumHeight(110); }

void RatingPlot::show_points(std::vector<RatingPoint> points) {
  // x_of takes the first and last points as the ends of the time axis, so the points must be in
  // order; those with equal times keep the order given.
  std::stable_sort(points.begin(), points.end(),
                   [](const RatingPoint& a, const RatingPoint& b) { return a.when < b.when; });
  points_ = std::move(points);
  if (!points_.empty()) {
    double low = points_.front().rating, high = low;
    for (const RatingPoint& point : points_) {
      low = std::min(low, point.rating - point.deviation);
      high = std::max(high, point.rating + point.deviation);
    }
    // Rounds outwards to full hundreds: a band from 1437 to 1612 gives an axis from 1400 to 1700.
    lowest_ = std::floor(low / 100) * 100;
    highest_ = std::ceil(high / 100) * 100;
    // A lone 1500 with deviation 0 rounds to 1500 both ways; widening to 1600 keeps y_of from
    // dividing by zero.
    if (highest_ <= lowest_) highest_ = lowest_ + 100;
  }
  update();
}

QRectF RatingPlot::plot_area() const {
  return QRectF(kLeftMargin, kTopMargin, width() - kLeftMargin - kRightMargin,
                height() - kTopMargin - kBottomMargin);
}

double RatingPlot::x_of(const QDateTime& when) const {
  const QRectF area = plot_area();
  if (points_.size() < 2) return area.center().x();
  const double first = points_.front().when.toMSecsSinceEpoch();
  const double span = points_.back().when.toMSecsSinceEpoch() - first;
  // Points that all share one time leave no span to divide by, so they stand in the middle.
  if (span <= 0) return area.center().x();
  return area.left() + (when.toMSecsSinceEpoch() - first) / span * area.width();
}

double RatingPlot::y_of(double rating) const {
  const QRectF area = plot_area();
  // Screen y grows downwards, hence the subtraction: on an axis from 1400 to 1600, 1500 lies at
  // half height.
  return area.bottom() - (rating - lowest_) / (highest_ - lowest_) * area.height();
}

QPointF RatingPlot::position_of(const RatingPoint& point) const {
  return {x_of(point.when), y_of(point.rating)};
}

void RatingPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(platform::design_font(platform::FontFace::kTahoma, 7.5));
  const QRectF area = plot_area();
  painter.fillRect(area, QColor(255, 255, 255, 150));
  if (points_.empty()) {
    painter.setPen(kAxis);
    painter.drawText(area, Qt::AlignCenter, "No rated games yet");
    return;
  }
  // Lines and labels at every hundred, or every two hundred when crowded.
  const double step = (highest_ - lowest_) / 100 > 6 ? 200 : 100;
  // The half point of slack keeps rounding from dropping a line at the top.
  for (double rating = lowest_; rating <= highest_ + 0.5; rating += step) {
    const double y = y_of(rating);
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.setPen(kAxis);
    painter.drawText(QRectF(0, y - 8, kLeftMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(static_cast<int>(rating)));
  }
  painter.setPen(kAxis);
  painter.drawRect(area);
  const QString first = points_.front().when.toString("yyyy-MM-dd");
  const QString last = points_.back().when.toString("yyyy-MM-dd");
  const QRectF dates(area.left(), area.bottom() + 2, area.width(), kBottomMargin - 2);
  painter.drawText(dates, Qt::AlignLeft | Qt::AlignTop, first);
  if (last != first) painter.drawText(dates, Qt::AlignRight | Qt::AlignTop, last);

  QPainterPath band, line;
  for (size_t i = 0; i < points_.size(); ++i) {
    const QPointF at = position_of(points_[i]);
    const QPointF top(at.x(), y_of(points_[i].rating + points_[i].deviation));
    i == 0 ? band.moveTo(top) : band.lineTo(top);
    i == 0 ? line.moveTo(at) : line.lineTo(at);
  }
  // The band's outline ran along the upper edge from left to right and now returns along the lower
  // one. The test comes before the decrement because an unsigned index cannot go below zero.
  for (size_t i = points_.size(); i-- > 0;)
    band.lineTo(x_of(points_[i].when), y_of(points_[i].rating - points_[i].deviation));
  band.closeSubpath();
  painter.fillPath(band, kBand);
  painter.setPen(QPen(kLine, 2));
  painter.drawPath(line);
  // Set only after the line is drawn, as a brush would fill the line's path too.
  painter.setBrush(kLine);
  // For a single point the line and band have no width, so the dot is what marks it.
  for (const RatingPoint& point : points_) painter.drawEllipse(position_of(point), 2.5, 2.5);
}

}  // namespace corvane::games_view
