// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation bar beside the board: White's winning chance as the light
// part from White's end of the board (the bottom unless the board is
// turned), Black's as the dark rest, with the score written at the end of
// the side ahead. Empty (half and half, no score) while nothing is known.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace corvane::review_view {

class EvaluationBar : public QWidget {
  Q_OBJECT

 public:
  explicit EvaluationBar(QWidget* parent = nullptr);

  // white_chance 0..100 (none: unknown); score: its text ("+1.2", "#3").
  void set_evaluation(std::optional<double> white_chance, const QString& score);
  void clear() { set_evaluation(std::nullopt, QString()); }
  // Whether White's end is at the bottom, as the board shows it.
  void set_white_at_bottom(bool white_at_bottom);

  std::optional<double> white_chance() const { return white_chance_; }
  const QString& score() const { return score_; }
  bool white_at_bottom() const { return white_at_bottom_; }
  // The light part's height in pixels.
  int white_height() const;

  QSize sizeHint() const override { return QSize(kWidth, 160); }
  QSize minimumSizeHint() const override { return QSize(kWidth, 40); }

  static constexpr int kWidth = 22;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<double> white_chance_;
  QString score_;
  bool white_at_bottom_ = true;
};

}  // namespace corvane::review_view
