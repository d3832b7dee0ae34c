// SPDX-License-Identifier: GPL-3.0-or-later
// The keys beside the designed shortcuts (the arrow keys, Home and End step
// through the game as Ctrl+B, Ctrl+F, Ctrl+S and Ctrl+E do, F1 shows the
// help panel) and the hint (Ctrl+I), whose answers are handed to the
// engine output handler as the engine would give them.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "board_view/board_geometry.h"
#include "board_view/board_view.h"
#include "game/engine_player.h"
#include "game/game_control.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

using namespace corvane::game;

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
  play_moves(control(), {"e4", "e5", "Nf3"});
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
    EXPECT_EQ(ticked_index(own_moves_entries(*window_)), step.ticked_entry) << step.key;
    EXPECT_EQ(game().shown_ply, step.ply_index) << step.key;
  }
  // The menu names the designed shortcut.
  EXPECT_EQ(window_->back_one_move_action()->shortcut().toString(), "Ctrl+B");

  // While the engine thinks the keys do nothing, as the entries do.
  window_->move_now_action()->trigger();
  ASSERT_TRUE(engine().thinking());
  for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_End}) {
    QTest::keyClick(window_.get(), key);
    EXPECT_EQ(game().shown_ply, 2) << key;
  }
}

TEST_F(KeysTest, F1ShowsTheHelpPanel) {
  start_active_window();
  ASSERT_FALSE(window_->help_panel()->isVisible());
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_TRUE(window_->help_panel()->isVisible());
}

class HintTest : public KeysTest {
 protected:
  void SetUp() override {
    KeysTest::SetUp();
    start_active_window();
    // The library is loaded for the rules; the engine itself does not run.
    engine().set_library_found(true);
  }
  void press_hint_key() { QTest::keyClick(window_.get(), Qt::Key_I, Qt::ControlModifier); }
  // Whether the frame shows the hint's colour inside square (x, y).
  bool hint_frame_on(int x, int y) const {
    const QPoint at = corvane::board_view::mark_origin(x, y, window_->board_view()->flipped());
    return window_->board_view()->pictures().working_frame.pixel(at + QPoint(5, 20)) ==
           qRgb(32, 128, 255);
  }
};

TEST_F(HintTest, MarksTheMoveOnTheBoardUntilTheNextChange) {
  const QList<QAction*> moves = window_->moves_menu()->actions();
  ASSERT_EQ(moves.value(7), window_->hint_action());
  EXPECT_EQ(window_->hint_action()->text(), "Hint");
  EXPECT_EQ(window_->hint_action()->shortcut().toString(), "Ctrl+I");

  // Stepped back, the engine is told the position before the hint.
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6"});
  QTest::keyClick(window_.get(), Qt::Key_Left);
  QTest::keyClick(window_.get(), Qt::Key_Left);
  ASSERT_EQ(game().shown_ply, 2);
  take_queued(engine());
  press_hint_key();
  const std::vector<std::string> sent = take_queued(engine());
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent.front().rfind("setboard ", 0), 0u) << sent.front();
  EXPECT_EQ(sent.back(), "hint");
  // Asked twice before the answer, the engine answers once.
  press_hint_key();
  EXPECT_TRUE(queued(engine()).empty());

  control().handle_engine_output("Hint: Nf3");
  ASSERT_TRUE(window_->board_view()->hint().has_value());
  EXPECT_TRUE(hint_frame_on(7, 8)) << "g1";
  EXPECT_TRUE(hint_frame_on(6, 6)) << "f3";
  EXPECT_FALSE(hint_frame_on(5, 5)) << "e4";
  EXPECT_EQ(game().shown_ply, 2) << "the move is not played";
  EXPECT_EQ(game().position.at(7, 8), kWhiteKnight);
  // The board may turn: the marks go with their squares.
  window_->flip_board_action()->trigger();
  EXPECT_TRUE(hint_frame_on(7, 8));
  window_->flip_board_action()->trigger();

  // A step is a change: the marks go.
  QTest::keyClick(window_.get(), Qt::Key_Right);
  EXPECT_FALSE(window_->board_view()->hint().has_value());
  EXPECT_FALSE(hint_frame_on(7, 8));
  // Black, the computer, is to move now: no hint.
  press_hint_key();
  EXPECT_TRUE(queued(engine()).empty());
  // Back at White's turn, a new game clears a hint as well.
  QTest::keyClick(window_.get(), Qt::Key_Right);
  press_hint_key();
  control().handle_engine_output("Hint: Bb5");
  ASSERT_TRUE(hint_frame_on(6, 8));
  window_->new_game_as_white_action()->trigger();
  EXPECT_FALSE(hint_frame_on(6, 8));
}

TEST_F(HintTest, RefusedWhileTheEngineThinks) {
  window_->move_now_action()->trigger();
  ASSERT_TRUE(engine().thinking());
  EXPECT_FALSE(window_->hint_action()->isEnabled());
  take_queued(engine());
  press_hint_key();
  window_->ask_for_hint();
  EXPECT_TRUE(queued(engine()).empty());
  control().show_engine_idle();
  EXPECT_TRUE(window_->hint_action()->isEnabled());
  window_->ask_for_hint();
  EXPECT_EQ(queued(engine()), std::vector<std::string>{"hint"});
}

TEST_F(HintTest, AnswersThatMarkNothing) {
  const struct {
    const char* answer;
    const char* message;  // "" for none
  } answers[] = {
      {"Error: no move to hint", "No hint: there is no move to make."},
      {"Error: busy thinking", "No hint: the engine is busy thinking."},
      {"Hint: Ke2", ""},  // not a legal move here
      {"Hint: ", ""},
  };
  for (const auto& answer : answers) {
    bridge_->messages.clear();
    take_queued(engine());
    press_hint_key();
    ASSERT_EQ(queued(engine()), std::vector<std::string>{"hint"}) << answer.answer;
    control().handle_engine_output(answer.answer);
    EXPECT_FALSE(window_->board_view()->hint().has_value()) << answer.answer;
    EXPECT_EQ(bridge_->messages, *answer.message ? std::vector<std::string>{answer.message}
                                                 : std::vector<std::string>{})
        << answer.answer;
  }
  // An answer that comes without a hint asked for is no answer.
  control().handle_engine_output("Hint: e4");
  EXPECT_FALSE(window_->board_view()->hint().has_value());

  // Another line of the engine's does not end the wait.
  press_hint_key();
  control().handle_engine_output("Error: unknown command: xyz");
  EXPECT_TRUE(bridge_->messages.empty());
  control().handle_engine_output("Hint: e4");
  EXPECT_TRUE(window_->board_view()->hint().has_value());
  // A move made meanwhile drops the hint for the position it left, even
  // one that would be legal now.
  press_hint_key();
  play_moves(control(), {"d4"});
  control().handle_engine_output("Hint: e5");
  EXPECT_FALSE(window_->board_view()->hint().has_value());
  EXPECT_EQ(game().shown_ply, 1);
}

}  // namespace
