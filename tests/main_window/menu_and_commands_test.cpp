// SPDX-License-Identifier: GPL-3.0-or-later
// The window design and the commands of the Game and Moves menus, the
// toolbar, "Help" with its "OK" button, and closing the window.
#include <unistd.h>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "board_view/board_view.h"
#include "dialogs/skinned_button.h"
#include "game/game_control.h"
#include "game/startup.h"
#include "main_window/move_list_window.h"
#include "main_window/toolbar_button.h"
#include "main_window/welcome_text.h"
#include "platform/file_dialog.h"
#include "platform/tick_count.h"
#include "tests/game/game_fixture.h"
#include "tests/game/real_engine_run.h"
#include "tests/main_window/window_fixture.h"

using namespace corvane::game;

namespace {

using corvane::main_window::welcome_text;

// A separator becomes "-", so the result keeps one string per entry. An index in the result is
// then also the index in the menu, and an expected list shows where the separators stand.
QStringList captions(const QList<QAction*>& entries) {
  QStringList captions;
  for (QAction* entry : entries) captions << (entry->isSeparator() ? "-" : entry->text());
  return captions;
}

// Copies any container of action pointers into a QList in its own order. The result can then be
// compared with == against what QWidget::actions() returns, or be handed to captions().
template <typename Entries>
QList<QAction*> list_of(const Entries& entries) {
  return QList<QAction*>(entries.begin(), entries.end());
}

// Matches whole lines: "go" is not found inside a longer line. It suits checks where other lines
// may stand around the wanted one; the tests that fix the full exchange compare the whole vector
// instead.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Clicks a widget with the left button as the pointer would.
void click_on(QWidget* widget) {
  // QTest delivers the click to the widget it is given, without looking for a child at that point.
  // A caller must therefore pass the very widget that handles the mouse.
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

using MenuTreeTest = WindowTest;

TEST_F(MenuTreeTest, MenuTreeAsDesigned) {
  EXPECT_EQ(window_->windowTitle(), "Corvane Chess v3.06");
  EXPECT_EQ(captions(window_->menuBar()->actions()),
            QStringList({"Game", "Moves", "Options", "Help", "HomePage"}));
  EXPECT_EQ(window_->help_action()->menu(), nullptr);
  EXPECT_EQ(window_->home_page_action()->menu(), nullptr);

  // The menus hold their named entries in menu order, with the separators
  // at indexes 2 (Game) and 4 (Moves), as the game's commands count them.
  // Entries added after the designed ones are tested with their commands.
  const QList<QAction*> game = window_->game_menu()->actions().mid(0, 5);
  EXPECT_EQ(captions(game), QStringList({"New Game as White", "New Game as Black", "-",
                                         "Save Game at current positon", "Load Game"}));
  EXPECT_EQ(game, QList<QAction*>({window_->new_game_as_white_action(),
                                   window_->new_game_as_black_action(), game[2],
                                   window_->save_game_action(), window_->load_game_action()}));
  // Entries added after the designed ones are tested with their commands.
  const QList<QAction*> moves = own_moves_entries(*window_);
  EXPECT_EQ(captions(moves), QStringList({"Back up one move", "Forward one move", "Back to start",
                                          "Forward to end", "-", "Move now", "Stop thinking"}));
  EXPECT_EQ(moves, QList<QAction*>(
                       {window_->back_one_move_action(), window_->forward_one_move_action(),
                        window_->back_to_start_action(), window_->forward_to_end_action(), moves[4],
                        window_->move_now_action(), window_->stop_thinking_action()}));
  const QStringList shortcuts = {"Ctrl+B", "Ctrl+F", "Ctrl+S", "Ctrl+E", "", "Ctrl+M", "Ctrl+H"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(moves[i]->shortcut().toString(), shortcuts[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(moves[i]->isEnabled(), true) << i;
  EXPECT_FALSE(window_->stop_thinking_action()->isEnabled());

  // The designed entries come first; those added after them are tested with
  // their commands.
  EXPECT_EQ(captions(window_->options_menu()->actions()).mid(0, 3),
            QStringList({"Zoom", "Computer strength", "Promote next pawn to"}));
  EXPECT_EQ(window_->zoom_menu()->actions(), list_of(window_->zoom_actions()));
  EXPECT_EQ(captions(list_of(window_->zoom_actions())),
            QStringList({"75 %", "100 %", "125 %", "150 %", "175 %", "200 %", "225 %", "250 %"}));
  EXPECT_EQ(window_->strength_menu()->actions(), list_of(window_->level_actions()));
  EXPECT_EQ(
      captions(list_of(window_->level_actions())),
      QStringList({"Level 1 - 0.5 sec", "Level 2 - 0.5 sec", "Level 3 - 0.5 sec",
                   "Level 4 - 0.5 sec", "Level 5 - 0.5 sec", "Level 6 - 0.5 sec", "Level 7 - 1 sec",
                   "Level 8 - 3 sec", "Level 9 - 5 sec", "Level 10 - 10 sec"}));
  // Each level's tooltip gives its rating, rising with the level.
  EXPECT_TRUE(window_->strength_menu()->toolTipsVisible());
  int previous_rating = 0;
  for (int i = 0; i < 10; ++i) {
    const QRegularExpressionMatch rating =
        QRegularExpression("^about (\\d+) Elo$").match(window_->level_actions()[i]->toolTip());
    ASSERT_TRUE(rating.hasMatch()) << i;
    EXPECT_GT(rating.captured(1).toInt(), previous_rating) << i;
    previous_rating = rating.captured(1).toInt();
  }
  EXPECT_EQ(window_->promotion_menu()->actions(), list_of(window_->promotion_actions()));
  EXPECT_EQ(captions(list_of(window_->promotion_actions())),
            QStringList({"Knight", "Bishop", "Rook", "Queen"}));

  EXPECT_EQ(ticked_index(window_->zoom_actions()), 1);
  EXPECT_EQ(ticked_index(window_->level_actions()), 6);
  EXPECT_EQ(ticked_index(window_->promotion_actions()), 3);
  EXPECT_TRUE(window_->ponder_action()->isChecked());
  EXPECT_EQ(ticked_index(own_moves_entries(*window_)), -1);

  const QStringList tips = {"Back to start",  "Back up one move", "Forward one move",
                            "Forward to end", "Move now",         "Stop thinking"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(window_->toolbar_buttons()[i]->toolTip(), tips[i]) << i;
    EXPECT_EQ(window_->toolbar_buttons()[i]->parentWidget(), window_->toolbar_strip()) << i;
  }
  EXPECT_EQ(window_->status_line()->text(), "Welcome");
  EXPECT_EQ(window_->help_panel()->size(), QSize(273, 273));
  EXPECT_EQ(window_->welcome_label()->geometry(), QRect(16, 48, 233, 225));
  EXPECT_EQ(window_->help_ok_button()->caption(), "OK");
  EXPECT_EQ(window_->help_ok_button()->pos(), QPoint(208, 241));
  // Nothing is shown before start-up shows the window.
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(MenuTreeTest, ChoicesShowRadioMarksAndCommandsNoCheckBox) {
  start_window();
  // One of several: an exclusive group, which the style draws with radio marks.
  for (const QList<QAction*>& choices :
       {list_of(window_->zoom_actions()), list_of(window_->level_actions()),
        list_of(window_->promotion_actions())}) {
    QActionGroup* group = choices[0]->actionGroup();
    ASSERT_NE(group, nullptr) << choices[0]->text().toStdString();
    EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    EXPECT_EQ(group->actions(), choices);
  }
  // A second choice from the menu keeps one tick.
  window_->zoom_actions()[2]->trigger();
  window_->zoom_actions()[2]->trigger();
  EXPECT_EQ(ticked_index(window_->zoom_actions()), 2);
  window_->level_actions()[3]->trigger();
  EXPECT_EQ(ticked_index(window_->level_actions()), 3);
  window_->promotion_actions()[0]->trigger();
  window_->promotion_actions()[0]->trigger();
  EXPECT_EQ(ticked_index(window_->promotion_actions()), 0);

  // The Moves commands carry no check box, but the one used last a tick.
  QList<QAction*> commands = own_moves_entries(*window_);
  commands.removeAt(4);  // the separator
  for (QAction* command : commands)
    EXPECT_FALSE(command->isCheckable()) << command->text().toStdString();
  window_->back_to_start_action()->trigger();
  window_->back_to_start_action()->trigger();
  for (QAction* command : commands) {
    const bool used = command == window_->back_to_start_action();
    EXPECT_EQ(command->isCheckable(), used) << command->text().toStdString();
    EXPECT_EQ(command->isChecked(), used) << command->text().toStdString();
  }

  // The windows are Qt objects of their own class.
  EXPECT_STREQ(window_->metaObject()->className(), "corvane::main_window::MainWindow");
  EXPECT_STREQ(window_->move_list_window()->metaObject()->className(),
               "corvane::main_window::MoveListWindow");
  EXPECT_STREQ(window_->board_view()->metaObject()->className(), "corvane::board_view::BoardView");
}

TEST_F(MenuTreeTest, StartUpHidesTheHelpPanelAndTheStopButton) {
  start_window();
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(window_->help_panel()->isVisible());
  EXPECT_FALSE(window_->toolbar_buttons()[5]->isVisible());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(window_->toolbar_buttons()[i]->isVisible()) << i;
  EXPECT_TRUE(window_->user_turn_marker()->isVisible());
  EXPECT_FALSE(window_->computer_turn_marker()->isVisible());
  EXPECT_FALSE(window_->stop_thinking_action()->isEnabled());
  EXPECT_EQ(game().promotion_piece, 5);

  // The zoom works from the client area that the window had at start-up.
  EXPECT_EQ(window_->client_width(), 361);
  EXPECT_EQ(window_->client_height(), 362);
  EXPECT_EQ(window_->client_area()->size(), QSize(361, 362));
  EXPECT_EQ(window_->frame_extra_height(), window_->height() - 362);

  const QString text = window_->welcome_label()->text();
  EXPECT_TRUE(text.endsWith("  Good luck. Have a fun.\n\n" + QString(CORVANE_SIGNATURE)))
      << text.toStdString();
}

TEST_F(MenuTreeTest, HelpShowsThePanelAndItsOkButtonHidesIt) {
  start_window();
  window_->help_action()->trigger();
  EXPECT_TRUE(window_->help_panel()->isVisible());
  EXPECT_EQ(window_->welcome_label()->text().toStdString(), welcome_text());

  // Press and release on the button's face, as the pointer does.
  auto* button = window_->help_ok_button();
  // childAt() returns null when no child covers the centre, hence the assertion before the click.
  // Clicking the outer button instead would bypass the face, which is what a real pointer would
  // hit.
  QWidget* face = button->childAt(button->rect().center());
  ASSERT_NE(face, nullptr);
  click_on(face);
  EXPECT_FALSE(window_->help_panel()->isVisible());
}

TEST_F(MenuTreeTest, HelpPanelsKeysPageNamesEveryKeyOfTheWindow) {
  start_window();
  const auto click_button = [](corvane::dialogs::SkinnedButton* button) {
    QWidget* face = button->childAt(button->rect().center());
    ASSERT_NE(face, nullptr);
    click_on(face);
  };
  window_->help_action()->trigger();
  EXPECT_TRUE(window_->welcome_label()->isVisible());
  EXPECT_FALSE(window_->keys_label()->isVisible());
  EXPECT_EQ(window_->help_page_button()->caption(), "Keys");

  click_button(window_->help_page_button());
  const QLabel& keys = *window_->keys_label();
  EXPECT_TRUE(keys.isVisible());
  EXPECT_FALSE(window_->welcome_label()->isVisible());
  EXPECT_EQ(window_->help_page_button()->caption(), "Back");
  // Every key of every entry, and the entries without one that are new.
  for (const QAction* action : window_->findChildren<QAction*>())
    for (const QKeySequence& key : action->shortcuts())
      EXPECT_TRUE(keys.text().contains(key.toString())) << key.toString().toStdString();
  for (const char* entry : {"Legal-move dots", "Ponder", "Right button"})
    EXPECT_TRUE(keys.text().contains(entry)) << entry;
  // All of it shows within the panel, above the "OK" button.
  EXPECT_LE(keys.heightForWidth(keys.width()), keys.height());
  EXPECT_LE(keys.geometry().bottom(), window_->help_ok_button()->geometry().top());

  click_button(window_->help_page_button());
  EXPECT_TRUE(window_->welcome_label()->isVisible());
  EXPECT_FALSE(keys.isVisible());
  // Closed at the keys page, the panel opens again at its welcome text.
  click_button(window_->help_page_button());
  click_button(window_->help_ok_button());
  EXPECT_FALSE(window_->help_panel()->isVisible());
  window_->help_action()->trigger();
  EXPECT_TRUE(window_->welcome_label()->isVisible());
  EXPECT_FALSE(keys.isVisible());
  EXPECT_EQ(window_->help_page_button()->caption(), "Keys");
}

using MovesCommandsTest = WindowTest;

TEST_F(MovesCommandsTest, ShortcutsRunTheMovesMenuCommands) {
  start_window();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  play_moves(control(), {"e4", "e5", "Nf3"});
  ASSERT_EQ(game().shown_ply, 3);

  // Ctrl+H does nothing while "Stop thinking" is disabled.
  take_queued(engine());
  QTest::keyClick(window_.get(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(ticked_index(own_moves_entries(*window_)), -1);
  EXPECT_TRUE(queued(engine()).empty());

  struct Step {
    Qt::Key key;
    int ticked_entry;
    int ply_index;
  };
  const Step steps[] = {{Qt::Key_S, 2, 0},
                        {Qt::Key_F, 1, 1},
                        {Qt::Key_E, 3, 3},
                        {Qt::Key_B, 0, 2},
                        {Qt::Key_M, 5, 2}};
  for (const Step& step : steps) {
    QTest::keyClick(window_.get(), step.key, Qt::ControlModifier);
    EXPECT_EQ(ticked_index(own_moves_entries(*window_)), step.ticked_entry) << step.key;
    EXPECT_EQ(game().shown_ply, step.ply_index) << step.key;
  }
  // "Move now" from the stepped-back position: the engine thinks.
  EXPECT_TRUE(contains(queued(engine()), "go"));
  EXPECT_TRUE(window_->stop_thinking_action()->isEnabled());
  EXPECT_FALSE(window_->back_one_move_action()->isEnabled());

  // Navigation shortcuts are off while it thinks; Ctrl+H stops it.
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(game().shown_ply, 2);
  take_queued(engine());
  QTest::keyClick(window_.get(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(ticked_index(own_moves_entries(*window_)), 6);
  EXPECT_EQ(queued(engine()), std::vector<std::string>{"force"});
}

// The game names its commands: with the Moves menu in another order the
// engine still plays, and the entries and buttons offered are those of the
// commands the engine's state allows.
TEST_F(MovesCommandsTest, TheEnginePlaysWithTheMovesMenuReordered) {
  QMenu* moves = window_->moves_menu();
  QList<QAction*> entries = moves->actions();
  for (QAction* entry : entries) moves->removeAction(entry);
  std::reverse(entries.begin(), entries.end());
  moves->addActions(entries);
  ASSERT_NE(moves->actions().indexOf(window_->move_now_action()), 5) << "it stands elsewhere";
  start_window();

  const auto expect_offered = [this](bool thinking) {
    for (GameCommand command : kGameCommands) {
      const bool due = (command == GameCommand::kStopThinking) == thinking;
      EXPECT_EQ(window_->action_of(command)->isEnabled(), due)
          << window_->action_of(command)->text().toStdString();
    }
    for (size_t i = 0; i < corvane::main_window::kToolbarCommands.size(); ++i)
      EXPECT_EQ(
          window_->toolbar_buttons()[i]->isHidden(),
          (corvane::main_window::kToolbarCommands[i] == GameCommand::kStopThinking) != thinking)
          << "button " << i;
    EXPECT_EQ(engine().thinking(), thinking) << "the input pump sleeps only while idle";
  };
  expect_offered(false);
  take_queued(engine());
  for (const char* answer : {"White(1): e4 ", "Black(1): e5 "}) {
    SCOPED_TRACE(answer);
    window_->move_now_action()->trigger();
    EXPECT_EQ(take_queued(engine()), (std::vector<std::string>{"sync", "go"}));
    expect_offered(true);
    control().handle_engine_output(answer);  // as the output callback hands it on
    expect_offered(false);
  }
  EXPECT_EQ(game().shown_ply, 2);
  EXPECT_EQ(game().record_cell(1, 2), "e5");
}

// The same with the real engine: "Move now" from the reversed menu, the
// engine's answer through the library's callbacks, and the input pump that
// sleeps and wakes by the engine player's state. The engine's loop never
// returns, so the run takes place in a child process that ends with _exit.
TEST_F(MovesCommandsTest, TheRealEnginePlaysWithTheMovesMenuReordered) {
  if (!real_engine_built()) GTEST_SKIP() << "the engine library's text protocol is not built";
  const auto run = [this] {
    prepare_real_engine_run("reordered_moves_menu", 60, "0");
    QMenu* moves = window_->moves_menu();
    QList<QAction*> entries = moves->actions();
    for (QAction* entry : entries) moves->removeAction(entry);
    std::reverse(entries.begin(), entries.end());
    moves->addActions(entries);
    const auto end_run = [](int code, const char* why) {
      std::fprintf(stderr, "reordered menu: %s\n", why);
      std::fflush(stderr);
      _exit(code);
    };
    QTimer watch;
    bool asked = false;
    const uint32_t start = corvane::platform::tick_count();
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!window_->isVisible()) return;
      if (!asked) {
        asked = true;
        window_->move_now_action()->trigger();
        if (!window_->stop_thinking_action()->isEnabled()) end_run(1, "not thinking");
        return;
      }
      if (game().shown_ply == 1 && window_->move_now_action()->isEnabled() &&
          !window_->stop_thinking_action()->isEnabled())
        end_run(0, "the engine played");
      if (corvane::platform::tick_count() - start > 20000) end_run(1, "no answer");
    });
    watch.start(10);
    start_program(control());
    end_run(2, "the engine returned");
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "the engine played");
}

TEST_F(MovesCommandsTest, ToolbarButtonsRunTheirCommandAndMoveItsTick) {
  start_window();
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6"});

  window_->back_to_start_action()->trigger();  // "Back to start"
  EXPECT_EQ(ticked_index(own_moves_entries(*window_)), 2);
  EXPECT_EQ(game().shown_ply, 0);

  struct Click {
    int button;
    int ticked_entry;
    int ply_index;
  };
  const Click clicks[] = {{2, 1, 1}, {2, 1, 2}, {3, 3, 4}, {1, 0, 3}, {0, 2, 0}};
  for (const Click& click : clicks) {
    click_on(window_->toolbar_buttons()[click.button]);
    EXPECT_EQ(ticked_index(own_moves_entries(*window_)), click.ticked_entry) << click.button;
    EXPECT_EQ(game().shown_ply, click.ply_index) << click.button;
  }

  // "Move now" hides the navigation buttons and shows "Stop thinking".
  click_on(window_->toolbar_buttons()[4]);
  EXPECT_EQ(ticked_index(own_moves_entries(*window_)), 5);
  EXPECT_FALSE(window_->toolbar_buttons()[0]->isVisible());
  ASSERT_TRUE(window_->toolbar_buttons()[5]->isVisible());
  take_queued(engine());
  click_on(window_->toolbar_buttons()[5]);
  EXPECT_EQ(ticked_index(own_moves_entries(*window_)), 6);
  EXPECT_EQ(queued(engine()), std::vector<std::string>{"force"});
}

TEST_F(MovesCommandsTest, StepThroughTheGameEndsADrag) {
  start_window();
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6"});
  const QPointF d2(18 + 41 * 3 + 20, 18 + 41 * 6 + 20);  // at 100 %
  bool drag_on_after_step = true;
  drag_on_board(*window_, d2, d2, [&] {
    window_->back_one_move_action()->trigger();  // "Back up one move"
    drag_on_after_step = window_->board_view()->marks().dragged_piece != 0;
  });
  EXPECT_FALSE(drag_on_after_step);
  EXPECT_EQ(game().shown_ply, 3);
  EXPECT_EQ(window_->board_view()->marks().selected_x, 0) << "the selection went with the drag";
  EXPECT_EQ(window_->board_view()->pictures().presented_frame.copy(0, 0, 366, 366),
            window_->board_view()->pictures().working_frame.copy(0, 0, 366, 366))
      << "the frame shown is the position stepped to";
}

using GameMenuTest = WindowTest;

TEST_F(GameMenuTest, NewGameAsWhiteWhilePlayingWhiteKeepsTheBoard) {
  start_window();
  play_moves(control(), {"e4", "e5"});
  take_queued(engine());

  window_->new_game_as_white_action()->trigger();

  EXPECT_TRUE(game().user_plays_white);
  EXPECT_FALSE(window_->board_view()->flipped());
  EXPECT_EQ(game().shown_ply, 0);
  EXPECT_EQ(game().stored_plies, 0);
  EXPECT_EQ(window_->status_line()->text(), "Move: none");
  EXPECT_EQ(queued(engine()), (std::vector<std::string>{"new", "skill 100 10"}));
  EXPECT_TRUE(window_->move_now_action()->isEnabled());
}

TEST_F(GameMenuTest, NewGameAsBlackTurnsTheBoardAndTheEngineThinks) {
  start_window();
  take_queued(engine());

  window_->new_game_as_black_action()->trigger();

  EXPECT_FALSE(game().user_plays_white);
  EXPECT_TRUE(window_->board_view()->flipped());
  EXPECT_EQ(queued(engine()), (std::vector<std::string>{"new", "skill 100 10", "sync", "go"}));
  EXPECT_TRUE(engine().thinking());
  EXPECT_TRUE(window_->stop_thinking_action()->isEnabled());
  EXPECT_TRUE(window_->toolbar_buttons()[5]->isVisible());
  EXPECT_FALSE(window_->back_one_move_action()->isEnabled());
  // The engine, White, is to move: the upper marker.
  EXPECT_FALSE(window_->user_turn_marker()->isVisible());
  EXPECT_TRUE(window_->computer_turn_marker()->isVisible());

  // Again as Black: the board stays turned.
  window_->new_game_as_black_action()->trigger();
  EXPECT_TRUE(window_->board_view()->flipped());
  // And as White it turns back.
  window_->new_game_as_white_action()->trigger();
  EXPECT_FALSE(window_->board_view()->flipped());
  EXPECT_TRUE(game().user_plays_white);
}

TEST_F(GameMenuTest, UsualShortcutsRunTheGameMenuEntries) {
  start_window();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  std::vector<corvane::platform::FileDialogMode> asked;
  corvane::platform::set_file_dialog_script(
      [&asked](corvane::platform::FileDialogMode mode, const std::string&) {
        asked.push_back(mode);
        return std::string();  // cancelled
      });

  window_->new_game_as_black_action()->trigger();
  ASSERT_TRUE(window_->board_view()->flipped());
  control().show_engine_idle();  // as after the engine's first move
  QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(game().user_plays_white);
  EXPECT_FALSE(window_->board_view()->flipped());
  EXPECT_EQ(game().stored_plies, 0);

  QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
  play_moves(control(), {"e4", "e5"});
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(asked, (std::vector{corvane::platform::FileDialogMode::kOpen,
                                corvane::platform::FileDialogMode::kSave}));
  // Ctrl+S stays "Back to start".
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(game().shown_ply, 0);
  EXPECT_EQ(asked.size(), 2u);

  // Quit is the Game menu's last entry, set apart; Ctrl+Q ends the program.
  const QList<QAction*> entries = window_->game_menu()->actions();
  EXPECT_EQ(entries.back(), window_->quit_action());
  EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());
  EXPECT_EQ(window_->quit_action()->text(), "Quit");
  EXPECT_EXIT(QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(GameMenuTest, ClosingTheWindowEndsTheProgramAtOnce) {
  start_window();
  // The statement runs in a child process, so the exit does not end the test program. If close()
  // merely returned, the check would fail.
  EXPECT_EXIT(window_->close(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
