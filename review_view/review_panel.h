// SPDX-License-Identifier: GPL-3.0-or-later
// The review's column under the move list, top to bottom: the evaluation
// graph, the note on the shown move (its best move and line, or the
// refutation of a mistake), the sides' figures, the progress of a review
// that runs, the live analysis lines and the exercise over the user's
// mistakes; and when a game has ended, the button that offers its review.
// Each part is shown only while it has something to say; the panel itself
// only holds them.
#pragma once

#include <QWidget>

class QLabel;

namespace corvane::dialogs {
class SkinnedButton;
}

namespace corvane::review_view {

class AnalysisLines;
class EvaluationGraph;
class LearnPanel;
class ReviewProgress;
class ReviewSummary;

class ReviewPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewPanel(QWidget* parent = nullptr);

  EvaluationGraph* graph() const { return graph_; }
  // Rich text: a line or two about the shown move.
  QLabel* note() const { return note_; }
  ReviewSummary* summary() const { return summary_; }
  ReviewProgress* progress() const { return progress_; }
  AnalysisLines* lines() const { return lines_; }
  LearnPanel* learn() const { return learn_; }
  dialogs::SkinnedButton* review_button() const { return review_button_; }

 private:
  EvaluationGraph* graph_ = nullptr;
  QLabel* note_ = nullptr;
  ReviewSummary* summary_ = nullptr;
  ReviewProgress* progress_ = nullptr;
  AnalysisLines* lines_ = nullptr;
  LearnPanel* learn_ = nullptr;
  dialogs::SkinnedButton* review_button_ = nullptr;
};

}  // namespace corvane::review_view
