// SPDX-License-Identifier: GPL-3.0-or-later
// The commands beside the designed ones that change how the board is shown:
// turning the board and the dots on a selected piece's legal targets.
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <set>

#include "board_view/board_geometry.h"
#include "board_view/board_view.h"
#include "game/game_control.h"
#include "main_window/window_layout.h"
#include "platform/message_pump.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

using namespace corvane::game;

namespace {

// The squares whose 41 x 41 blocks differ between two frames.
std::set<std::pair<int, int>> squares_that_differ(const QImage& a, const QImage& b) {
  std::set<std::pair<int, int>> differ;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      const QRect block(corvane::board_view::mark_origin(x, y, false), QSize(41, 41));
      if (a.copy(block) != b.copy(block)) differ.insert({x, y});
    }
  return differ;
}

class BoardOptionsTest : public WindowTest {
 protected:
  void start_active_window() {
    start_window();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  // Whether the user's marker stands at the top, where the computer's
  // stands in the design.
  bool markers_swapped(int zoom_index) const {
    const auto places = corvane::main_window::layout_at_zoom(zoom_index).turn_markers;
    const QRect user = window_->user_turn_marker()->geometry();
    const QRect computer = window_->computer_turn_marker()->geometry();
    EXPECT_TRUE((user == places[0] && computer == places[1]) ||
                (user == places[1] && computer == places[0]));
    return user == places[1];
  }
};

TEST_F(BoardOptionsTest, FlipBoardTurnsTheBoardWithoutChangingSides) {
  start_active_window();
  const QList<QAction*> options = window_->options_menu()->actions();
  ASSERT_GE(options.size(), 6);  // the board's sets follow
  EXPECT_EQ(options[3], window_->flip_board_action());
  EXPECT_EQ(window_->flip_board_action()->text(), "Flip board");
  EXPECT_EQ(window_->flip_board_action()->shortcut().toString(), "Ctrl+R");

  play_moves(control(), {"e4", "e5"});
  take_queued(engine());
  QTest::keyClick(window_.get(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(window_->board_view()->flipped());
  EXPECT_TRUE(game().user_plays_white);
  EXPECT_EQ(game().shown_ply, 2);
  EXPECT_TRUE(queued(engine()).empty());
  EXPECT_TRUE(markers_swapped(1));
  EXPECT_TRUE(window_->user_turn_marker()->isVisible());

  // White, at the top now, still moves by mouse: g1 is the second square
  // of the top row, f3 two rows below it.
  click_on_board(*window_, screen_square(1, 0));
  EXPECT_EQ(
      QPoint(window_->board_view()->marks().selected_x, window_->board_view()->marks().selected_y),
      QPoint(7, 8));
  click_on_board(*window_, screen_square(2, 2));
  EXPECT_EQ(game().shown_ply, 3);
  EXPECT_EQ(game().position.at(6, 6), kWhiteKnight);
  EXPECT_EQ(queued(engine()), (std::vector<std::string>{"sync", "Nf3"}));

  // The markers keep their sides at another zoom, and the turn survives a
  // new game that changes sides: Black is then at the top.
  window_->zoom_actions()[3]->trigger();
  EXPECT_TRUE(markers_swapped(3));
  window_->new_game_as_black_action()->trigger();
  EXPECT_FALSE(window_->board_view()->flipped());
  EXPECT_TRUE(markers_swapped(3));
  window_->flip_board_action()->trigger();
  EXPECT_TRUE(window_->board_view()->flipped());
  EXPECT_FALSE(markers_swapped(3));
}

TEST_F(BoardOptionsTest, FlipBoardEndsADrag) {
  start_window();
  const QPointF d2 = screen_square(3, 6);
  bool drag_on_after_flip = true;
  drag_on_board(*window_, d2, d2, [&] {
    window_->flip_board_action()->trigger();
    drag_on_after_flip = window_->board_view()->marks().dragged_piece != 0;
  });
  EXPECT_FALSE(drag_on_after_flip);
  EXPECT_EQ(window_->board_view()->marks().selected_x, 0);
  EXPECT_EQ(game().shown_ply, 0);
  EXPECT_EQ(window_->board_view()->pictures().presented_frame.copy(0, 0, 366, 366),
            window_->board_view()->pictures().working_frame.copy(0, 0, 366, 366));
}

TEST_F(BoardOptionsTest, DotsMarkTheSelectedPiecesLegalTargets) {
  start_window();
  ASSERT_EQ(window_->options_menu()->actions().value(4), window_->legal_move_dots_action());
  EXPECT_EQ(window_->legal_move_dots_action()->text(), "Legal-move dots");
  EXPECT_TRUE(window_->legal_move_dots_action()->isChecked());
  play_moves(control(), {"e4", "d5", "Nf3", "Nc6"});
  const auto& frame = window_->board_view()->pictures().working_frame;

  // The pawn on e4: a dot on e5, a ring around the pawn on d5.
  click_on_board(*window_, square_centre(5, 5));
  ASSERT_EQ(
      QPoint(window_->board_view()->marks().selected_x, window_->board_view()->marks().selected_y),
      QPoint(5, 5));
  const QImage with_dots = frame.copy();
  window_->legal_move_dots_action()->trigger();
  EXPECT_FALSE(window_->legal_move_dots_action()->isChecked());
  EXPECT_EQ(stored_setting("LegalMoveDots"), "0");
  const QImage without = frame.copy();
  EXPECT_EQ(squares_that_differ(with_dots, without),
            (std::set<std::pair<int, int>>{{5, 4}, {4, 4}}));
  const QPoint e5 = square_centre(5, 4).toPoint(), d5 = square_centre(4, 4).toPoint();
  EXPECT_NE(with_dots.pixel(e5), without.pixel(e5)) << "a dot in the middle of e5";
  EXPECT_EQ(with_dots.pixel(d5), without.pixel(d5)) << "the pawn on d5 stays uncovered";
  EXPECT_NE(with_dots.pixel(d5 + QPoint(17, 0)), without.pixel(d5 + QPoint(17, 0)))
      << "a ring around it";

  // Switched on again, a dragged king shows its targets while it is held,
  // castling included once the way is free.
  window_->legal_move_dots_action()->trigger();
  EXPECT_EQ(stored_setting("LegalMoveDots"), "1");
  window_->board_view()->mouse_input().cancel_selection();
  std::set<std::pair<int, int>> shown_while_dragging;
  const QPointF f1 = square_centre(6, 8);
  play_moves(control(), {"Be2", "Nf6"});
  window_->board_view()->redraw();
  const QImage before_drag = frame.copy();
  drag_on_board(*window_, square_centre(5, 8), f1,
                [&] { shown_while_dragging = squares_that_differ(frame, before_drag); });
  // The king's own square (it is lifted and framed) and its targets f1, g1.
  EXPECT_EQ(shown_while_dragging, (std::set<std::pair<int, int>>{{5, 8}, {6, 8}, {7, 8}}));
  EXPECT_EQ(game().position.at(6, 8), kWhiteKing) << "the drop on f1 played Kf1";
}

TEST_F(BoardOptionsTest, DotsChoiceSurvivesARestart) {
  start_window();
  window_->legal_move_dots_action()->trigger();
  restart();
  EXPECT_FALSE(window_->legal_move_dots_action()->isChecked());
  EXPECT_FALSE(window_->board_view()->legal_move_dots());
  // A value that is neither "0" nor "1" leaves them on.
  store_setting("LegalMoveDots", "off");
  restart();
  EXPECT_TRUE(window_->legal_move_dots_action()->isChecked());
  EXPECT_TRUE(window_->board_view()->legal_move_dots());
}

}  // namespace
