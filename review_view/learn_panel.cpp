// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/learn_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/skinned_button.h"
#include "platform/fonts.h"
#include "review_view/review_colours.h"

namespace corvane::review_view {

namespace {

// Lays out three lines of text above a row of buttons and leaves the exercise itself to its owner.
// Clicks go out as signals, and the owner answers through the setters and the offer methods. The
// only state kept besides the widgets is the kind of the last verdict.
const QColor kGood(0, 128, 48);
const QColor kWrong(208, 32, 32);

// The parent owns the new button and deletes it with itself, so callers need only keep the
// pointer.
dialogs::SkinnedButton* button(QWidget* parent, const char* caption, int width) {
  auto* made = new dialogs::SkinnedButton(parent);
  made->set_caption(caption);
  made->setFixedSize(width, 24);
  return made;
}

}  // namespace

LearnPanel::LearnPanel(QWidget* parent) : QWidget(parent) {
  // A child widget does not fill its own background by default; without this the Window colour set
  // below would not show.
  setAutoFillBackground(true);
  QPalette paper = palette();
  paper.setColor(QPalette::Window, kWhiteShare);
  setPalette(paper);
  const QFont font = platform::design_font(platform::FontFace::kTahoma, 8);
  task_ = new QLabel(this);
  task_->setFont(platform::design_font(platform::FontFace::kTahoma, 8.25, true));
  task_->setWordWrap(true);
  detail_ = new QLabel(this);
  detail_->setFont(font);
  detail_->setWordWrap(true);
  verdict_ = new QLabel(this);
  verdict_->setFont(platform::design_font(platform::FontFace::kTahoma, 8, true));
  verdict_->setWordWrap(true);
  solution_button_ = button(this, "Show solution", 84);
  next_button_ = button(this, "Next", 40);
  stop_button_ = button(this, "Stop", 40);
  // Signals are connected to signals, so a click leaves the panel directly with no slot between.
  connect(solution_button_, &dialogs::SkinnedButton::clicked, this,
          &LearnPanel::solution_requested);
  connect(next_button_, &dialogs::SkinnedButton::clicked, this, &LearnPanel::next_requested);
  connect(stop_button_, &dialogs::SkinnedButton::clicked, this, &LearnPanel::stop_requested);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  buttons->addWidget(solution_button_);
  // The stretch takes up the spare width, keeping Show solution at the left and the other two at
  // the right.
  buttons->addStretch();
  buttons->addWidget(next_button_);
  buttons->addWidget(stop_button_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 3, 4, 3);
  layout->setSpacing(1);
  layout->addWidget(task_);
  layout->addWidget(detail_);
  layout->addWidget(verdict_);
  layout->addLayout(buttons);
  // Both buttons start disabled until the owner offers them; Stop is not switched off here, so the
  // exercise can be left from the start.
  offer_solution(false);
  offer_next(false);
}

void LearnPanel::set_task(const QString& task, const QString& detail) {
  task_->setText(task);
  detail_->setText(detail);
  // A hidden label takes no space in the layout, so an empty detail leaves no gap under the task.
  detail_->setVisible(!detail.isEmpty());
}

void LearnPanel::set_verdict(Verdict verdict, const QString& text) {
  verdict_kind_ = verdict;
  // For kNone the text passed in is ignored.
  verdict_->setText(verdict == Verdict::kNone ? QString() : text);
  QPalette coloured = verdict_->palette();
  // Only good and wrong have colours of their own; a solution is written in kBlackShare. The
  // palette is copied and set back because palette() gives read-only access.
  coloured.setColor(QPalette::WindowText, verdict == Verdict::kGood    ? kGood
                                          : verdict == Verdict::kWrong ? kWrong
                                                                       : kBlackShare);
  verdict_->setPalette(coloured);
}

void LearnPanel::offer_solution(bool offered) { solution_button_->set_button_enabled(offered); }
void LearnPanel::offer_next(bool offered) { next_button_->set_button_enabled(offered); }

}  // namespace corvane::review_view
