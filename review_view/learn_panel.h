// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of the exercise over the user's own mistakes: what to do
// ("Find a better move for White"), which move it was, the verdict on the
// move tried, and the buttons Show solution, Next and Stop.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace corvane::dialogs {
class SkinnedButton;
}

namespace corvane::review_view {

enum class Verdict { kNone, kGood, kWrong, kSolution };

class LearnPanel : public QWidget {
  Q_OBJECT

 public:
  explicit LearnPanel(QWidget* parent = nullptr);

  // The task and the line under it ("3 of 5: you played 17. Qxb7?").
  void set_task(const QString& task, const QString& detail);
  // The verdict line, coloured by its kind; kNone clears it.
  void set_verdict(Verdict verdict, const QString& text);
  void offer_solution(bool offered);
  void offer_next(bool offered);

  QLabel* task() const { return task_; }
  QLabel* detail() const { return detail_; }
  QLabel* verdict() const { return verdict_; }
  Verdict verdict_kind() const { return verdict_kind_; }
  dialogs::SkinnedButton* solution_button() const { return solution_button_; }
  dialogs::SkinnedButton* next_button() const { return next_button_; }
  dialogs::SkinnedButton* stop_button() const { return stop_button_; }

 signals:
  void solution_requested();
  void next_requested();
  void stop_requested();

 private:
  QLabel* task_ = nullptr;
  QLabel* detail_ = nullptr;
  QLabel* verdict_ = nullptr;
  Verdict verdict_kind_ = Verdict::kNone;
  dialogs::SkinnedButton* solution_button_ = nullptr;
  dialogs::SkinnedButton* next_button_ = nullptr;
  dialogs::SkinnedButton* stop_button_ = nullptr;
};

}  // namespace corvane::review_view
