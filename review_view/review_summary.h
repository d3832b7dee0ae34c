// SPDX-License-Identifier: GPL-3.0-or-later
// The reviewed game's figures for each side: how many inaccuracies,
// mistakes and blunders, the average loss in centipawns and the accuracy
// in per cent, a row for White and one for Black under a heading row.
#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace corvane::review_view {

struct SideFigures {
  int inaccuracies = 0, mistakes = 0, blunders = 0;
  int average_loss = 0;  // centipawns a move
  int accuracy = 0;      // per cent
};

class ReviewSummary : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewSummary(QWidget* parent = nullptr);

  void set_figures(const SideFigures& white, const SideFigures& black);

  // row 0 the heading, 1 White, 2 Black; column 0 the side's name, then
  // ?!, ?, ??, the loss and the accuracy.
  QLabel* cell(int row, int column) const { return cells_[row][column]; }

  static constexpr int kColumns = 6;

 private:
  std::array<std::array<QLabel*, kColumns>, 3> cells_{};
};

}  // namespace corvane::review_view
