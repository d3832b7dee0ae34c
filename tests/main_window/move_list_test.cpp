// SPDX-License-Identifier: GPL-3.0-or-later
// The move list window: beside the main window, the record in it after every
// kind of change, the shown half-move highlighted, steps by a click, and its
// Moves menu entry with the setting that keeps the choice.
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "board_view/board_view.h"
#include "game/game_control.h"
#include "main_window/move_list_window.h"
#include "main_window/thinking_label.h"
#include "platform/file_dialog.h"
#include "platform/message_pump.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

using namespace corvane::game;

namespace fs = std::filesystem;

namespace {

using corvane::main_window::MoveListWindow;

class MoveListTest : public WindowTest {
 protected:
  MoveListWindow& list() { return *window_->move_list_window(); }
  QTableWidget& table() { return *list().table(); }

  // The list shows every half-move of the record in its cell, the move
  // numbers from first_number, and the shown half-move highlighted.
  void expect_list_shows_record(int first_number = 1) {
    const int rows = (game().stored_plies + 1) / 2;
    ASSERT_EQ(table().rowCount(), rows);
    for (int row = 0; row < rows; ++row) {
      EXPECT_EQ(table().item(row, 0)->text(), QString::number(first_number + row) + ".") << row;
      for (int column = 1; column <= 2; ++column) {
        const int ply = 2 * row + column;
        const QTableWidgetItem* item = table().item(row, column);
        if (ply > game().stored_plies) {
          EXPECT_TRUE(item == nullptr || item->text().isEmpty()) << ply;
          continue;
        }
        ASSERT_NE(item, nullptr) << ply;
        const std::string cell = game().half_move_text(ply);
        EXPECT_EQ(item->text().toStdString(), cell == "-" ? "..." : cell) << ply;
      }
    }
    const bool on_a_move =
        game().shown_ply > 0 && !is_result_token(game().half_move_text(game().shown_ply));
    EXPECT_EQ(list().highlighted_ply(), on_a_move ? game().shown_ply : 0);
  }

  void click_ply(int ply) {
    QTableWidgetItem* item = table().item((ply - 1) / 2, 2 - ply % 2);
    ASSERT_NE(item, nullptr) << ply;
    table().scrollToItem(item);
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {},
                      table().visualItemRect(item).center());
  }
};

TEST_F(MoveListTest, StandsAtTheMainWindowsRightEdgeAndMovesWithIt) {
  start_window();
  ASSERT_TRUE(list().isVisible());
  for (const QPoint place : {QPoint(200, 120), QPoint(40, 30)}) {
    window_->move(place);
    const QRect main = window_->frameGeometry();
    EXPECT_EQ(list().frameGeometry().topLeft(), QPoint(main.right() + 1, main.top()));
    EXPECT_EQ(list().frameGeometry().height(), main.height());
  }
  // A new zoom makes the main window taller; the list follows.
  window_->zoom_actions()[3]->trigger();
  EXPECT_EQ(list().frameGeometry().height(), window_->frameGeometry().height());
  EXPECT_EQ(list().frameGeometry().left(), window_->frameGeometry().right() + 1);

  window_->hide();
  EXPECT_FALSE(list().isVisible());
  window_->show();
  EXPECT_TRUE(list().isVisible());
}

TEST_F(MoveListTest, StaysOnTheScreenBesideAMainWindowAtItsEdge) {
  start_window();
  const QRect screen = window_->screen()->availableGeometry();
  const int list_width = list().frameGeometry().width();
  struct Case {
    const char* name;
    int zoom;
    int main_left;     // the main window's frame, from the screen's left
    int right_gap;     // or, when main_left < 0, from its right
    const char* side;  // "right", "left" or "inside"
  } cases[] = {
      {"room on the right", 1, 40, 0, "right"},
      {"touching the right edge", 1, -1, 0, "left"},
      {"a few pixels short", 1, -1, list_width - 5, "left"},
      {"room on neither side", 7, 0, 0, "inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_->zoom_actions()[c.zoom]->trigger();
    const int main_width = window_->frameGeometry().width();
    const int left = c.main_left >= 0 ? screen.left() + c.main_left
                                      : screen.right() + 1 - c.right_gap - main_width;
    window_->move(left, screen.top() + 20);
    const QRect main = window_->frameGeometry();
    const QRect placed = list().frameGeometry();
    EXPECT_EQ(placed.top(), main.top());
    EXPECT_EQ(placed.height(), main.height());
    EXPECT_GE(placed.left(), screen.left());
    EXPECT_LE(placed.right(), screen.right());
    if (std::string(c.side) == "right") {
      EXPECT_EQ(placed.left(), main.right() + 1);
    } else if (std::string(c.side) == "left") {
      EXPECT_EQ(placed.right(), main.left() - 1);
    }
  }
}

TEST_F(MoveListTest, FollowsMovesStepsPlayOnNewGameAndLoad) {
  start_window();
  expect_list_shows_record();

  play_moves(control(), {"e4", "e5", "Nf3", "Nc6", "Bb5"});
  expect_list_shows_record();
  EXPECT_EQ(list().highlighted_ply(), 5);

  for (QAction* step : {window_->back_one_move_action(), window_->back_to_start_action(),
                        window_->forward_one_move_action(), window_->forward_to_end_action(),
                        window_->back_one_move_action(), window_->back_one_move_action()}) {
    step->trigger();
    SCOPED_TRACE(step->text().toStdString());
    expect_list_shows_record();
  }

  // Play on from the third half-move: the rest of the record goes.
  ASSERT_EQ(game().shown_ply, 3);
  play_moves(control(), {"Nf6"});
  EXPECT_EQ(game().stored_plies, 4);
  expect_list_shows_record();
  EXPECT_EQ(table().item(1, 2)->text(), "Nf6");

  // A loaded game replaces the list.
  const fs::path file = fs::temp_directory_path() / ("move_list_" + std::to_string(getpid()));
  std::ofstream(file, std::ios::binary) << "\tWhite(You)\tBlack\r\n1.\td4\td5\r\n2.\tc4\t\r\n";
  corvane::platform::set_file_dialog_script(
      [&file](corvane::platform::FileDialogMode, const std::string&) { return file.string(); });
  window_->load_game_action()->trigger();
  fs::remove(file);
  EXPECT_TRUE(bridge_->messages.empty());
  EXPECT_EQ(game().stored_plies, 3);
  expect_list_shows_record();
  EXPECT_EQ(table().item(1, 1)->text(), "c4");

  window_->new_game_as_white_action()->trigger();
  expect_list_shows_record();
  EXPECT_EQ(table().rowCount(), 0);
}

TEST_F(MoveListTest, ScrollsToTheUsersMoveThatEndsTheGame) {
  start_window();
  // Twelve rounds of knights out and back fill more rows than the list
  // shows; then the scholar's mate, whose last move the user makes on the
  // board and which opens a row of its own.
  std::vector<std::string> moves;
  for (int round = 0; round < 12; ++round) moves.insert(moves.end(), {"Nf3", "Nf6", "Ng1", "Ng8"});
  moves.insert(moves.end(), {"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6"});
  play_moves(control(), moves);
  corvane::platform::process_pending_messages();
  ASSERT_TRUE(table().verticalScrollBar()->isVisible()) << "the list must be longer than its view";

  click_on_board(*window_, square_centre(8, 4));  // h5
  click_on_board(*window_, square_centre(6, 2));  // f7
  corvane::platform::process_pending_messages();
  ASSERT_EQ(game().half_move_text(game().stored_plies), "Qxf7#");
  QTableWidgetItem* last = table().item(table().rowCount() - 1, 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->text(), "Qxf7#");
  EXPECT_TRUE(table().viewport()->rect().contains(table().visualItemRect(last)))
      << "the final move is out of view";
}

TEST_F(MoveListTest, SaysWhileTheEngineThinksAndForHowLong) {
  start_window();
  const QLabel& thinking = *list().thinking_label();
  ASSERT_TRUE(thinking.isVisible());
  EXPECT_EQ(thinking.text(), "");

  // The user's move on the board sets the engine thinking; the time counts
  // up while it thinks.
  click_on_board(*window_, square_centre(5, 7));  // e2
  click_on_board(*window_, square_centre(5, 5));  // e4
  ASSERT_TRUE(engine().thinking());
  const QRegularExpression shown("^Thinking\\.\\.\\. (\\d+\\.\\d) s$");
  QRegularExpressionMatch first = shown.match(thinking.text());
  ASSERT_TRUE(first.hasMatch()) << thinking.text().toStdString();
  EXPECT_LT(first.captured(1).toDouble(), 0.3);
  corvane::platform::process_messages_for(450);
  const QRegularExpressionMatch later = shown.match(thinking.text());
  ASSERT_TRUE(later.hasMatch()) << thinking.text().toStdString();
  EXPECT_GE(later.captured(1).toDouble(), 0.3);

  // The engine's move ends it; "Move now" starts it again from zero.
  control().handle_engine_output("Black(1): e5 ");
  ASSERT_FALSE(engine().thinking());
  EXPECT_EQ(thinking.text(), "");
  corvane::platform::process_messages_for(150);
  EXPECT_EQ(thinking.text(), "") << "the count stopped";
  window_->move_now_action()->trigger();
  first = shown.match(thinking.text());
  ASSERT_TRUE(first.hasMatch()) << thinking.text().toStdString();
  EXPECT_LT(first.captured(1).toDouble(), 0.3);
}

TEST_F(MoveListTest, ClickOnAMoveStepsThereUnlessTheEngineThinks) {
  start_window();
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6"});

  for (const int ply : {1, 4, 2, 3}) {
    click_ply(ply);
    EXPECT_EQ(game().shown_ply, ply);
    expect_list_shows_record();
  }
  EXPECT_EQ(window_->status_line()->text(), "Move: Nf3");

  // While the engine thinks the step is refused and the highlight stays.
  window_->move_now_action()->trigger();
  ASSERT_TRUE(engine().thinking());
  click_ply(1);
  EXPECT_EQ(game().shown_ply, 3);
  EXPECT_EQ(list().highlighted_ply(), 3);
}

TEST_F(MoveListTest, MovesMenuEntryShowsAndHidesItAndTheChoiceIsKept) {
  start_window();
  const QList<QAction*> moves = window_->moves_menu()->actions();
  // After the designed entries, set apart by a separator.
  const auto entry = moves.indexOf(window_->move_list_action());
  ASSERT_GT(entry, 7);
  EXPECT_TRUE(moves[entry - 1]->isSeparator());
  EXPECT_EQ(window_->move_list_action()->text(), "Move list");
  EXPECT_EQ(window_->move_list_action()->shortcut().toString(), "Ctrl+L");
  EXPECT_TRUE(window_->move_list_action()->isChecked());
  EXPECT_TRUE(list().isVisible());

  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  QTest::keyClick(window_.get(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_FALSE(list().isVisible());
  EXPECT_FALSE(window_->move_list_action()->isChecked());
  EXPECT_EQ(stored_setting("MoveList"), "0");

  // A navigation command keeps the list's tick as it is.
  window_->move_list_action()->trigger();
  EXPECT_TRUE(list().isVisible());
  window_->back_to_start_action()->trigger();
  EXPECT_TRUE(window_->move_list_action()->isChecked());
  window_->move_list_action()->trigger();

  restart();
  EXPECT_FALSE(window_->move_list_action()->isChecked());
  EXPECT_FALSE(list().isVisible());
  // The hidden list still follows the game, so it is right when shown.
  play_moves(control(), {"e4"});
  window_->move_list_action()->trigger();
  EXPECT_TRUE(list().isVisible());
  expect_list_shows_record();
}

}  // namespace
