// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's best lines for one position, best first: a heading (the
// depth reached, or what is being waited for) and a row a line, its score
// from White's side and its moves in SAN, cut with "..." where the row
// ends (the whole line in the row's tooltip).
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace corvane::review_view {

struct LineRow {
  QString score;  // "+0.35", "#-2"
  QString moves;  // "12. Nf3 Nc6 13. Bb5 a6"
};

class AnalysisLines : public QWidget {
  Q_OBJECT

 public:
  explicit AnalysisLines(QWidget* parent = nullptr);

  void set_heading(const QString& heading);
  void set_rows(std::vector<LineRow> rows);
  const QString& heading() const { return heading_; }
  const std::vector<LineRow>& rows() const { return rows_; }
  // The rows shown; more are cut from the end.
  void set_row_count(int count);

  // What row index shows, as painted ("" for none).
  QString shown_row(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int row_height() const;
  int score_width() const;
  int row_at(int y) const;

  QString heading_;
  std::vector<LineRow> rows_;
  int row_count_ = 3;
};

}  // namespace corvane::review_view
