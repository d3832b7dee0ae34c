// SPDX-License-Identifier: GPL-3.0-or-later
// The panels under the graph: the review's progress with its Cancel, the
// analysis lines, the sides' figures and the exercise's buttons.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include "dialogs/skinned_button.h"
#include "review_view/analysis_lines.h"
#include "review_view/learn_panel.h"
#include "review_view/review_panel.h"
#include "review_view/review_progress.h"
#include "review_view/review_summary.h"
#include "tests/dialogs/box_driver.h"

namespace corvane::review_view {
namespace {

// Checks the review panel's parts inside the panel itself, so that they have the room they get
// within its 176 pixels. Each test starts with a fresh panel already shown, takes one part from
// it, sets values or clicks, and then reads the labels or counts the signals.
class ShownPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.resize(176, 420);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  }
  ReviewPanel panel;
};

TEST_F(ShownPanel, ProgressSaysHalfMovesDoneOfAllAndTheTimeLeft) {
  ReviewProgress& progress = *panel.progress();
  progress.set_progress(12, 80, 21);
  EXPECT_EQ(progress.text()->text(), "Reviewing: 12 of 80, 21 s left");
  EXPECT_EQ(progress.bar()->value(), 12);
  EXPECT_EQ(progress.bar()->maximum(), 80);
  // A negative time stands for unknown and leaves out the words after the comma.
  progress.set_progress(0, 80, -1);
  EXPECT_EQ(progress.text()->text(), "Reviewing: 0 of 80") << "no time before it is known";
  progress.set_progress(0, 0, -1);
  EXPECT_EQ(progress.bar()->value(), 0) << "a game without moves is no division by zero";
}

TEST_F(ShownPanel, CancelAsksOnce) {
  QSignalSpy cancelled(panel.progress(), &ReviewProgress::cancel_requested);
  click_on(panel.progress()->cancel_button());
  EXPECT_EQ(cancelled.count(), 1);
}

TEST_F(ShownPanel, AnalysisRowsShowScoreAndMovesCutToTheirRoom) {
  AnalysisLines& lines = *panel.lines();
  const QString long_line =
      "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O";
  lines.set_heading("Depth 14");
  // Four rows go in while three are shown. The fourth has to be kept, because set_row_count(4)
  // below brings it out without a new set_rows().
  lines.set_rows(
      {{"+0.31", long_line}, {"+0.22", "1. d4"}, {"#-3", "1. f3 e5"}, {"0.00", "1. a3"}});
  const QString first = lines.shown_row(0);
  EXPECT_TRUE(first.startsWith("+0.31 1. e4 e5")) << first.toStdString();
  EXPECT_TRUE(first.endsWith(QChar(0x2026))) << "a long line is cut with an ellipsis";
  // The shown row also holds the score and a space, six characters, so being shorter than the
  // moves alone means that moves were really cut.
  EXPECT_LT(first.size(), long_line.size());
  EXPECT_EQ(lines.shown_row(1), "+0.22 1. d4") << "a short line is shown whole";
  EXPECT_EQ(lines.shown_row(2), "#-3 1. f3 e5");
  EXPECT_EQ(lines.shown_row(3), "") << "three rows are shown";
  lines.set_row_count(4);
  EXPECT_EQ(lines.shown_row(3), "0.00 1. a3");
  // An empty list must also clear the rows filled before.
  lines.set_rows({});
  EXPECT_EQ(lines.shown_row(0), "");
}

TEST_F(ShownPanel, FiguresStandInTheirSidesRows) {
  ReviewSummary& summary = *panel.summary();
  // White's figures come first, then Black's. Row 0 of the table holds the heads, so the sides are
  // rows 1 and 2, and the last figure gains a per cent sign.
  summary.set_figures({1, 2, 3, 45, 78}, {0, 0, 1, 12, 93});
  const char* white[] = {"White", "1", "2", "3", "45", "78%"};
  const char* black[] = {"Black", "0", "0", "1", "12", "93%"};
  // The loop reads both arrays up to kColumns, so each needs an entry for every column.
  for (int column = 0; column < ReviewSummary::kColumns; ++column) {
    EXPECT_EQ(summary.cell(1, column)->text(), white[column]) << column;
    EXPECT_EQ(summary.cell(2, column)->text(), black[column]) << column;
  }
  EXPECT_EQ(summary.cell(0, 1)->text(), "?!");
  EXPECT_EQ(summary.cell(0, 2)->text(), "?");
  EXPECT_EQ(summary.cell(0, 3)->text(), "??");
}

TEST_F(ShownPanel, TheExerciseButtonsAskOnlyWhileOffered) {
  LearnPanel& learn = *panel.learn();
  QSignalSpy solution(&learn, &LearnPanel::solution_requested);
  QSignalSpy next(&learn, &LearnPanel::next_requested);
  QSignalSpy stop(&learn, &LearnPanel::stop_requested);
  // The clicks are sent although the buttons are not offered; what counts is that no signal
  // follows.
  click_on(learn.solution_button());
  click_on(learn.next_button());
  EXPECT_EQ(solution.count() + next.count(), 0) << "neither is offered at first";
  click_on(learn.stop_button());
  EXPECT_EQ(stop.count(), 1) << "stopping is always possible";
  learn.offer_solution(true);
  learn.offer_next(true);
  click_on(learn.solution_button());
  click_on(learn.next_button());
  EXPECT_EQ(solution.count(), 1);
  EXPECT_EQ(next.count(), 1);
}

TEST_F(ShownPanel, TheVerdictIsColouredByItsKind) {
  LearnPanel& learn = *panel.learn();
  learn.set_verdict(Verdict::kGood, "Good move");
  // The same label shows each verdict, so its colour is copied out before the next one replaces
  // it.
  const QColor good = learn.verdict()->palette().color(QPalette::WindowText);
  learn.set_verdict(Verdict::kWrong, "Try again");
  const QColor wrong = learn.verdict()->palette().color(QPalette::WindowText);
  EXPECT_NE(good, wrong);
  EXPECT_EQ(learn.verdict()->text(), "Try again");
  // kNone empties the label whatever text comes with it, so no old verdict stays.
  learn.set_verdict(Verdict::kNone, "ignored");
  EXPECT_EQ(learn.verdict()->text(), "");
}

}  // namespace
}  // namespace corvane::review_view
