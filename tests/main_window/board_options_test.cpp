// The commands beside the designed ones that change how the board is shown:
// turning the board.
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "board_view/board_view.h"
#include "game/game_state.h"
#include "main_window/window_layout.h"
#include "platform/message_pump.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

namespace {

// The centre of the square in screen column and row (0..7 from the top
// left) at 100 %.
QPointF screen_square(int column, int row) {
  return QPointF(18 + 41 * column + 20, 18 + 41 * row + 20);
}

// A press and release on the board view, as a click-click move makes them;
// the release waits in the queue for the drag loop that the press starts.
void click_at(corvane::board_view::BoardView* view, QPointF at) {
  QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseButtonRelease, at, at,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(view, &press);
  corvane::platform::process_pending_messages();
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
  ASSERT_EQ(options.size(), 5);
  EXPECT_EQ(options[4], window_->flip_board_action());
  EXPECT_EQ(window_->flip_board_action()->text(), "Flip board");
  EXPECT_EQ(window_->flip_board_action()->shortcut().toString(), "Ctrl+R");

  PlayMoves({"e4", "e5"});
  TakeQueued();
  QTest::keyClick(window_.get(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(window_->board_view()->flipped());
  EXPECT_TRUE(IsTrue(Game.UserPlaysWhite));
  EXPECT_EQ(Game.PlyIndex, 2);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(markers_swapped(1));
  EXPECT_TRUE(window_->user_turn_marker()->isVisible());

  // White, at the top now, still moves by mouse: g1 is the second square
  // of the top row, f3 two rows below it.
  click_at(window_->board_view(), screen_square(1, 0));
  EXPECT_EQ(QPoint(Game.mfx, Game.mfy), QPoint(7, 8));
  click_at(window_->board_view(), screen_square(2, 2));
  EXPECT_EQ(Game.PlyIndex, 3);
  EXPECT_EQ(Game.CurrentPosition.At(6, 6), kWhiteKnight);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"sync", "Nf3"}));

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
  QTimer::singleShot(0, window_.get(), [&] {
    window_->flip_board_action()->trigger();
    drag_on_after_flip = Game.pieceMov != 0;
    // The release ends the drag in any case, so that a failure cannot hang.
    QCoreApplication::postEvent(window_->board_view(),
                                new QMouseEvent(QEvent::MouseButtonRelease, d2, d2, Qt::LeftButton,
                                                Qt::NoButton, Qt::NoModifier));
  });
  QMouseEvent press(QEvent::MouseButtonPress, d2, d2, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(window_->board_view(), &press);
  EXPECT_FALSE(drag_on_after_flip);
  EXPECT_EQ(Game.mfx, 0);
  EXPECT_EQ(Game.PlyIndex, 0);
  EXPECT_EQ(window_->board_view()->pictures().presented_frame.copy(0, 0, 366, 366),
            window_->board_view()->pictures().working_frame.copy(0, 0, 366, 366));
}

}  // namespace
