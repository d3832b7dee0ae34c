// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/evaluation_bar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "review_view/review_colours.h"

namespace corvane::review_view {

// Paints White's winning chance as a light block on a dark ground, so Black's share is whatever
// stays uncovered. The setters store the state and ask for a repaint, and paintEvent works out the
// geometry from that state and the current size.
EvaluationBar::EvaluationBar(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setFont(platform::design_font(platform::FontFace::kTahoma, 6.5, true));
}

void EvaluationBar::set_evaluation(std::optional<double> white_chance, const QString& score) {
  white_chance_ = white_chance;
  score_ = score;
  setToolTip(score.isEmpty() ? QString() : QStringLiteral("Evaluation %1").arg(score));
  update();
}

void EvaluationBar::set_white_at_bottom(bool white_at_bottom) {
  white_at_bottom_ = white_at_bottom;
  update();
}

int EvaluationBar::white_height() const {
  // An unknown chance counts as 50, which splits the bar in half.
  const double chance = std::clamp(white_chance_.value_or(50.0), 0.0, 100.0);
  // A chance of 75 on a bar 160 pixels high gives 120.
  return static_cast<int>(std::lround(chance * height() / 100.0));
}

void EvaluationBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBlackShare);
  const int light = white_height();
  const QRect white_part =
      white_at_bottom_ ? QRect(0, height() - light, width(), light) : QRect(0, 0, width(), light);
  painter.fillRect(white_part, kWhiteShare);
  painter.setPen(QPen(kEvenLine, 1, Qt::DashLine));
  painter.drawLine(0, height() / 2, width(), height() / 2);
  if (!score_.isEmpty()) {
    // At the end of the side ahead, in the colour that stands out there.
    const bool white_ahead = white_chance_.value_or(50.0) >= 50.0;
    // Equal flags mean the side ahead stands at the bottom: with a chance of 30 and White at the
    // bottom, Black leads and the score goes to the top.
    const bool at_bottom = white_ahead == white_at_bottom_;
    const int text_height = fontMetrics().height() + 2;
    const QRect place = at_bottom ? QRect(0, height() - text_height, width(), text_height)
                                  : QRect(0, 0, width(), text_height);
    painter.setPen(white_ahead ? kBlackShare : kWhiteShare);
    painter.drawText(place, Qt::AlignCenter, score_);
  }
  painter.setPen(kFrame);
  // A one-pixel outline reaches a pixel past the rectangle's size, so without the -1 its right and
  // bottom edges would fall outside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace corvane::review_view
