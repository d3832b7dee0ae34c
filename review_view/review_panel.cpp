// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/review_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/skinned_button.h"
#include "platform/fonts.h"
#include "review_view/analysis_lines.h"
#include "review_view/evaluation_graph.h"
#include "review_view/learn_panel.h"
#include "review_view/review_colours.h"
#include "review_view/review_progress.h"
#include "review_view/review_summary.h"

namespace corvane::review_view {

// Builds the review's column once, in the constructor, and connects nothing. Each part is a child
// of the panel, so Qt deletes it with the panel, and one vertical layout stacks them. Callers
// reach the parts through the getters and fill them there.
ReviewPanel::ReviewPanel(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  // The palette is copied, changed and set again; the Window colour is painted only because
  // autofill is on.
  QPalette paper = palette();
  paper.setColor(QPalette::Window, kWhiteShare);
  setPalette(paper);
  graph_ = new EvaluationGraph(this);
  note_ = new QLabel(this);
  note_->setFont(platform::design_font(platform::FontFace::kTahoma, 8));
  note_->setWordWrap(true);
  // Text set here is read as markup, so a literal "<" has to be escaped by the caller.
  note_->setTextFormat(Qt::RichText);
  note_->setContentsMargins(4, 1, 4, 1);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  summary_ = new ReviewSummary(this);
  progress_ = new ReviewProgress(this);
  lines_ = new AnalysisLines(this);
  learn_ = new LearnPanel(this);
  review_button_ = new dialogs::SkinnedButton(this);
  review_button_->set_caption("Review game");
  review_button_->setFixedSize(96, 24);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  // The casts give the braced list a single element type. Its order is the order on screen.
  for (QWidget* part : {static_cast<QWidget*>(graph_), static_cast<QWidget*>(note_),
                        static_cast<QWidget*>(summary_), static_cast<QWidget*>(progress_),
                        static_cast<QWidget*>(lines_), static_cast<QWidget*>(learn_)})
    layout->addWidget(part);
  layout->addWidget(review_button_, 0, Qt::AlignHCenter);
  // The parts keep their own heights; the room left stays under them.
  for (QWidget* part : {static_cast<QWidget*>(summary_), static_cast<QWidget*>(progress_),
                        static_cast<QWidget*>(learn_)})
    part->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  layout->addStretch(1);
}

}  // namespace corvane::review_view
