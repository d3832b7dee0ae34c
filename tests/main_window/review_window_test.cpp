// SPDX-License-Identifier: GPL-3.0-or-later
// The review in the window: the marks in the move list.
#include <QTableWidget>

#include "main_window/move_list_window.h"
#include "review_view/move_mark.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

namespace {

using corvane::review_view::mark_colour;
using corvane::review_view::MoveMark;

class ReviewWindowTest : public WindowTest {
 protected:
  QTableWidgetItem* cell(int ply) {
    return window_->move_list_window()->table()->item((ply - 1) / 2, 2 - ply % 2);
  }
  std::string text(int ply) { return cell(ply)->text().toStdString(); }
};

TEST_F(ReviewWindowTest, MarksFollowTheirMovesInTheirColours) {
  start_window();
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6"});
  const QBrush plain = cell(1)->foreground();
  window_->move_list_window()->set_marks(
      {MoveMark::kNone, MoveMark::kInaccuracy, MoveMark::kMistake, MoveMark::kBlunder});
  EXPECT_EQ(text(1), "e4");
  EXPECT_EQ(text(2), "e5?!");
  EXPECT_EQ(text(3), "Nf3?");
  EXPECT_EQ(text(4), "Nc6??");
  EXPECT_EQ(cell(1)->foreground(), plain);
  EXPECT_EQ(cell(3)->foreground().color(), mark_colour(MoveMark::kMistake));
  EXPECT_EQ(cell(4)->foreground().color(), mark_colour(MoveMark::kBlunder));

  // A move played after the review is not marked; the rows rebuilt keep the
  // marks of the moves reviewed.
  play_moves(control(), {"Bb5"});
  EXPECT_EQ(text(4), "Nc6??");
  EXPECT_EQ(text(5), "Bb5");

  window_->move_list_window()->set_marks({});
  EXPECT_EQ(text(2), "e5");
  EXPECT_EQ(cell(4)->foreground(), plain);
}

}  // namespace
