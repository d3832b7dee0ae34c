// The keys beside the designed shortcuts: the arrow keys, Home and End step
// through the game as Ctrl+B, Ctrl+F, Ctrl+S and Ctrl+E do, F1 shows the
// help panel.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "game/game_state.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

namespace {

class KeysTest : public WindowTest {
 protected:
  void start_active_window() {
    start_window();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
};

TEST_F(KeysTest, ArrowsHomeAndEndStepThroughTheGame) {
  start_active_window();
  PlayMoves({"e4", "e5", "Nf3"});
  struct Step {
    Qt::Key key;
    int ticked_entry;
    int ply_index;
  };
  const Step steps[] = {{Qt::Key_Home, 2, 0},
                        {Qt::Key_Right, 1, 1},
                        {Qt::Key_Right, 1, 2},
                        {Qt::Key_End, 3, 3},
                        {Qt::Key_Left, 0, 2}};
  for (const Step& step : steps) {
    QTest::keyClick(window_.get(), step.key);
    EXPECT_EQ(ticked_index(window_->moves_menu()->actions()), step.ticked_entry) << step.key;
    EXPECT_EQ(current_game().shown_ply, step.ply_index) << step.key;
  }
  // The menu names the designed shortcut.
  EXPECT_EQ(window_->back_one_move_action()->shortcut().toString(), "Ctrl+B");

  // While the engine thinks the keys do nothing, as the entries do.
  window_->move_now_action()->trigger();
  ASSERT_TRUE(engine_session().thinking);
  for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_End}) {
    QTest::keyClick(window_.get(), key);
    EXPECT_EQ(current_game().shown_ply, 2) << key;
  }
}

TEST_F(KeysTest, F1ShowsTheHelpPanel) {
  start_active_window();
  ASSERT_FALSE(window_->help_panel()->isVisible());
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_TRUE(window_->help_panel()->isVisible());
}

}  // namespace
