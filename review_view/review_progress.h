// SPDX-License-Identifier: GPL-3.0-or-later
// The panel that stands while a review runs: how many half-moves are
// analysed of all and about how long the rest takes, a bar of the same,
// and the Cancel button.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace corvane::dialogs {
class SkinnedButton;
}

namespace corvane::review_view {

class ReviewProgress : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewProgress(QWidget* parent = nullptr);

  // done of total half-moves analysed; seconds_left < 0 when not yet known.
  void set_progress(int done, int total, int seconds_left);

  QLabel* text() const { return text_; }
  QProgressBar* bar() const { return bar_; }
  dialogs::SkinnedButton* cancel_button() const { return cancel_button_; }

 signals:
  void cancel_requested();

 private:
  QLabel* text_ = nullptr;
  QProgressBar* bar_ = nullptr;
  dialogs::SkinnedButton* cancel_button_ = nullptr;
};

}  // namespace corvane::review_view
