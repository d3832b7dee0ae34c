// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/review_progress.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

#include "dialogs/skinned_button.h"
#include "platform/fonts.h"
#include "review_view/review_colours.h"

namespace corvane::review_view {

// Lays out a line of text over a bar and a Cancel button, and lets set_progress write both text
// and bar from the same figures. A click is only passed on as cancel_requested; whoever connects
// to that signal has to stop the work.
ReviewProgress::ReviewProgress(QWidget* parent) : QWidget(parent) {
  text_ = new QLabel(this);
  text_->setFont(platform::design_font(platform::FontFace::kTahoma, 8));
  bar_ = new QProgressBar(this);
  bar_->setTextVisible(false);
  bar_->setFixedHeight(8);
  bar_->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid %1; background: %2; }"
                                     "QProgressBar::chunk { background: %3; }")
                          .arg(kFrame.name(), kWhiteShare.name(), kShownPly.name()));
  cancel_button_ = new dialogs::SkinnedButton(this);
  cancel_button_->set_caption("Cancel");
  cancel_button_->setFixedSize(57, 24);
  connect(cancel_button_, &dialogs::SkinnedButton::clicked, this,
          &ReviewProgress::cancel_requested);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(2);
  layout->addWidget(text_, 0, 0, 1, 2);
  layout->addWidget(bar_, 1, 0, Qt::AlignVCenter);
  layout->addWidget(cancel_button_, 1, 1);
  set_progress(0, 0, -1);
}

void ReviewProgress::set_progress(int done, int total, int seconds_left) {
  // A range of 0 to 0 would turn the bar into Qt's busy indicator, so the maximum is at least 1.
  bar_->setRange(0, std::max(total, 1));
  // QProgressBar ignores a value outside its range, hence the clamp: 12 of 10 fills the bar, while
  // the text still says 12 of 10.
  bar_->setValue(std::clamp(done, 0, std::max(total, 1)));
  QString text = QStringLiteral("Reviewing: %1 of %2").arg(done).arg(total);
  if (seconds_left >= 0) text += QStringLiteral(", %1 s left").arg(seconds_left);
  text_->setText(text);
}

}  // namespace corvane::review_view
