// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/analysis_lines.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/fonts.h"
#include "review_view/review_colours.h"

namespace corvane::review_view {

namespace {

// Paints a heading and the engine's lines on a grid of equal rows, which the size hint and the
// tooltip's hit test share. The setters store their value and ask for a repaint; the row count
// also tells the layout, because the preferred height follows from it.
constexpr int kMargin = 4;

}  // namespace

AnalysisLines::AnalysisLines(QWidget* parent) : QWidget(parent) {
  setFont(platform::design_font(platform::FontFace::kTahoma, 8));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AnalysisLines::set_heading(const QString& heading) {
  heading_ = heading;
  update();
}

void AnalysisLines::set_rows(std::vector<LineRow> rows) {
  rows_ = std::move(rows);
  update();
}

void AnalysisLines::set_row_count(int count) {
  // A count of 0 or less acts as 1.
  row_count_ = std::max(1, count);
  updateGeometry();
  update();
}

int AnalysisLines::row_height() const { return fontMetrics().height() + 2; }

int AnalysisLines::score_width() const {
  // Scores are painted in bold, so the column is measured in bold too; its width does not depend
  // on the rows, which keeps all moves starting at the same x.
  QFont bold = font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(QStringLiteral("+00.00")) + 4;
}

QSize AnalysisLines::sizeHint() const {
  // The margins come to 4 pixels in total and the extra row is the heading: 3 rows of height 15
  // give 4 + 4 * 15 = 64.
  return QSize(176, 2 * kMargin / 2 + (row_count_ + 1) * row_height());
}

QString AnalysisLines::shown_row(int index) const {
  if (index < 0 || index >= std::min(row_count_, static_cast<int>(rows_.size()))) return {};
  const LineRow& row = rows_[index];
  // The same room that paintEvent leaves for the moves, so both cut the text at the same place;
  // change them together.
  const int room = width() - 2 * kMargin - score_width();
  return row.score + QStringLiteral(" ") +
         fontMetrics().elidedText(row.moves, Qt::ElideRight, std::max(room, 0));
}

void AnalysisLines::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kWhiteShare);
  const int height = row_height();
  int top = kMargin / 2;
  painter.setPen(kEvenLine);
  painter.drawText(QRect(kMargin, top, width() - 2 * kMargin, height),
                   Qt::AlignLeft | Qt::AlignVCenter, heading_);
  QFont bold = font();
  bold.setBold(true);
  const int shown = std::min(row_count_, static_cast<int>(rows_.size()));
  for (int index = 0; index < shown; ++index) {
    // Stepping down before drawing puts row 0 below the heading.
    top += height;
    const LineRow& row = rows_[index];
    painter.setFont(bold);
    painter.setPen(kBlackShare);
    painter.drawText(QRect(kMargin, top, score_width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                     row.score);
    painter.setFont(font());
    painter.setPen(Qt::black);
    const int left = kMargin + score_width();
    const QString moves =
        fontMetrics().elidedText(row.moves, Qt::ElideRight, width() - left - kMargin);
    painter.drawText(QRect(left, top, width() - left - kMargin, height),
                     Qt::AlignLeft | Qt::AlignVCenter, moves);
  }
}

int AnalysisLines::row_at(int y) const {
  // The -1 takes off the heading: with rows 15 high, y = 40 gives 38 / 15 = 2, so row 1. The
  // heading itself comes out as -1, no row.
  const int index = (y - kMargin / 2) / row_height() - 1;
  return index >= 0 && index < std::min(row_count_, static_cast<int>(rows_.size())) ? index : -1;
}

bool AnalysisLines::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (const int index = row_at(help->pos().y()); index >= 0)
      QToolTip::showText(help->globalPos(), rows_[index].score + "  " + rows_[index].moves, this);
    else
      QToolTip::hideText();
    // The tooltip is dealt with here; other events must reach QWidget, which passes paint events
    // on to paintEvent.
    return true;
  }
  return QWidget::event(event);
}

}  // namespace corvane::review_view
