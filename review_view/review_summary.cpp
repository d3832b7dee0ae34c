// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/review_summary.h"

#include <QGridLayout>
#include <QLabel>

#include "platform/fonts.h"
#include "review_view/move_mark.h"
#include "review_view/review_colours.h"

namespace corvane::review_view {

// Shows two sides' figures in a grid of labels. The constructor makes every label once and keeps
// it in cells_, by row and column; set_figures later only changes the texts of rows 1 and 2, so
// fonts, colours and alignment stay as set here. It ends by calling set_figures with default
// figures, so the cells show zeros until real ones come.
ReviewSummary::ReviewSummary(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette paper = palette();
  paper.setColor(QPalette::Window, kWhiteShare);
  setPalette(paper);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setHorizontalSpacing(4);
  layout->setVerticalSpacing(0);
  const QFont font = platform::design_font(platform::FontFace::kTahoma, 8);
  const QFont bold = platform::design_font(platform::FontFace::kTahoma, 8, true);
  const std::array<QString, kColumns> heading = {QString(),
                                                 mark_sign(MoveMark::kInaccuracy),
                                                 mark_sign(MoveMark::kMistake),
                                                 mark_sign(MoveMark::kBlunder),
                                                 QStringLiteral("Loss"),
                                                 QStringLiteral("Acc.")};
  const std::array<MoveMark, 3> marks = {MoveMark::kInaccuracy, MoveMark::kMistake,
                                         MoveMark::kBlunder};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      auto* label = new QLabel(this);
      label->setFont(row == 0 || column == 0 ? bold : font);
      label->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                      : Qt::AlignRight | Qt::AlignVCenter);
      // The three mark columns take their mark's colour in the heading and in both sides' rows.
      // Column 2, for example, takes marks[1], kMistake.
      if (column >= 1 && column <= 3) {
        QPalette coloured = label->palette();
        coloured.setColor(QPalette::WindowText, mark_colour(marks[column - 1]));
        label->setPalette(coloured);
      }
      layout->addWidget(label, row, column);
      cells_[row][column] = label;
    }
    // The heading texts are set once the inner loop has made all the labels of row 0.
    if (row == 0)
      for (int column = 0; column < kColumns; ++column) cells_[0][column]->setText(heading[column]);
  }
  cells_[1][0]->setText("White");
  cells_[2][0]->setText("Black");
  cells_[0][4]->setToolTip("Average loss a move, in hundredths of a pawn");
  cells_[0][5]->setToolTip("Accuracy in per cent");
  layout->setColumnStretch(0, 1);
  set_figures({}, {});
}

void ReviewSummary::set_figures(const SideFigures& white, const SideFigures& black) {
  // Pointers, because an array cannot hold references; White comes first to match the rows.
  const SideFigures* sides[2] = {&white, &black};
  for (int side = 0; side < 2; ++side) {
    const SideFigures& figures = *sides[side];
    // Row 0 is the heading, so side 0 writes to row 1 and side 1 to row 2. Column 0 keeps the
    // side's name.
    std::array<QLabel*, kColumns>& row = cells_[side + 1];
    row[1]->setText(QString::number(figures.inaccuracies));
    row[2]->setText(QString::number(figures.mistakes));
    row[3]->setText(QString::number(figures.blunders));
    row[4]->setText(QString::number(figures.average_loss));
    // Only "%1" is a place for arg; the last "%" has no digit after it and stays, so 87 becomes
    // "87%".
    row[5]->setText(QStringLiteral("%1%").arg(figures.accuracy));
  }
}

}  // namespace corvane::review_view
