// SPDX-License-Identifier: GPL-3.0-or-later
// "Promote next pawn to" chooses the piece of the next promotion only: the
// board's chooser offers it first, and after the promotion the menu's tick
// is back on the queen.
#include <QTest>

#include "board_view/board_geometry.h"
#include "board_view/board_view.h"
#include "game/game_control.h"
#include "notation/position_text.h"
#include "window_fixture.h"

namespace {

using PromotionMenuTest = WindowTest;

QPointF centre(int x, int y) {
  return QPointF(corvane::board_view::mark_origin(x, y, false)) + QPointF(20, 20);
}

TEST_F(PromotionMenuTest, ChoiceHoldsForTheNextPromotionAndTheTickGoesBackToQueen) {
  start_window();
  corvane::notation::read_fen("7k/P7/8/8/8/8/8/K7 w - - 0 1", game().position);
  window_->board_view()->redraw();
  window_->promotion_actions()[0]->trigger();  // Knight
  ASSERT_EQ(ticked_index(window_->promotion_actions()), 0);

  drag_on_board(*window_, centre(1, 2), centre(1, 1), [] {});
  corvane::board_view::PromotionChooser& chooser = window_->board_view()->promotion_chooser();
  ASSERT_TRUE(chooser.is_open());
  EXPECT_EQ(chooser.highlighted(), kWhiteKnight) << "the menu's choice is preselected";
  QTest::keyClick(&chooser, Qt::Key_Return);

  EXPECT_EQ(game().position.at(1, 1), kWhiteKnight);
  EXPECT_EQ(game().promotion_piece, kWhiteQueen);
  EXPECT_EQ(ticked_index(window_->promotion_actions()), 3) << "the tick is back on Queen";
}

}  // namespace
