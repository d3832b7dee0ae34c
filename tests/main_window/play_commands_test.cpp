// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu's entries for games on the clock and the games kept,
// through the real window: the new game chosen, the clocks at the top of
// the move list, and the Games window over a games file of the test's own.
#include "main_window/play_commands.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "archive/games_archive.h"
#include "dialogs/skinned_button.h"
#include "game/move_commit.h"
#include "game/new_game_choice.h"
#include "game/play_session.h"
#include "games_view/clock_display.h"
#include "games_view/games_window.h"
#include "games_view/import_choice_dialog.h"
#include "main_window/move_list_window.h"
#include "notation/move_text.h"
#include "platform/file_dialog.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

namespace {

using namespace corvane;
using corvane::main_window::PlayCommands;

// Runs the play commands through the real window, on a clock that the test moves by hand. The
// session reads the time from now, so its clocks run down only when a test adds to that field, and
// follow_game() then brings the display up to date. User moves enter as chess notation through
// user_plays(), engine moves as lines of engine output through engine_plays(). The control reports
// to the session through its play hooks, and the session keeps the games in an archive in a folder
// of the test's own.
class PlayCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The process id and the test's name keep runs side by side apart. Clearing the folder first
    // removes what an earlier process with the same id may have left, so the archive starts empty.
    folder = std::filesystem::temp_directory_path() /
             ("play_commands_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    archive = std::make_unique<archive::GamesArchive>((folder / "games.pgn").string());
    session = std::make_unique<game::PlaySession>(control());
    // The lambda reads the field at each call, so a later change to now is seen without setting
    // the source again.
    session->set_time_source([this] { return now; });
    session->attach_archive(archive.get());
    control().set_play_hooks(*session);
    commands = std::make_unique<PlayCommands>(*window_);
    commands->attach(*session);
    start_window();
  }
  void TearDown() override {
    // The commands were built on *window_, so they go before the base class tears down what it set
    // up; the folder goes last.
    commands.reset();
    WindowTest::TearDown();
    std::filesystem::remove_all(folder);
  }
  // The text is read against the position now on the board and for the side to move there, so it
  // has to be a move of that moment. The result tells whether the move was taken, and tests assert
  // it before playing on.
  bool user_plays(const std::string& san) {
    const BoardPosition& position = game().position;
    return game::play_user_move(control(),
                                notation::parse_move_text(position, san, position.black_to_move()));
  }
  // Builds the line from the ply shown: after 1. e4 that is 1, which is odd, and 1 / 2 + 1 is 1,
  // so "e5" becomes "Black(1): e5 ". At ply 2 it would begin "White(2): ".
  void engine_plays(const std::string& san) {
    const int ply = game().shown_ply;
    control().handle_engine_output(std::string(ply % 2 == 0 ? "White(" : "Black(") +
                                   std::to_string(ply / 2 + 1) + "): " + san + " ");
  }
  // Level index 3 is level 4 in the menu. The times are milliseconds: 180'000 is three minutes and
  // 2'000 two seconds a move, which the Games window shows as "3+2".
  static game::NewGameChoice timed_choice() {
    return {game::SideChoice::kWhite, true, 3, 1650, game::TimeControl{180'000, 2'000}};
  }

  // Milliseconds. The tests depend on how far it moves, not on where it starts.
  int64_t now = 500'000;
  std::filesystem::path folder;
  // Members are destroyed from last to first, so the session goes before the archive it holds by
  // bare pointer.
  std::unique_ptr<archive::GamesArchive> archive;
  std::unique_ptr<game::PlaySession> session;
  std::unique_ptr<PlayCommands> commands;
};

TEST_F(PlayCommandsTest, TheEntriesFollowTheGameMenusOwnBeforeQuit) {
  const QList<QAction*> entries = window_->game_menu()->actions();
  // Guards the fixed indexes below, which reach up to 4.
  ASSERT_GE(entries.size(), 5);
  EXPECT_EQ(entries[0], window_->new_game_as_white_action());
  EXPECT_EQ(entries[1], window_->new_game_as_black_action());
  EXPECT_EQ(entries[3], window_->save_game_action());
  EXPECT_EQ(entries[4], window_->load_game_action());
  EXPECT_EQ(entries.back(), window_->quit_action());
  // indexOf() gives -1 for an action that is not in the menu, so a missing new game entry fails
  // the first comparison below.
  const auto at = [&](QAction* action) { return entries.indexOf(action); };
  EXPECT_GT(at(commands->new_game_action()), at(window_->paste_action()));
  EXPECT_EQ(at(commands->pause_action()), at(commands->new_game_action()) + 1);
  EXPECT_EQ(at(commands->offer_draw_action()), at(commands->new_game_action()) + 2);
  EXPECT_EQ(at(commands->resign_action()), at(commands->new_game_action()) + 3);
  EXPECT_EQ(at(commands->games_action()), at(commands->new_game_action()) + 4);
  EXPECT_LT(at(commands->games_action()), at(window_->quit_action()));
  EXPECT_EQ(commands->new_game_action()->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
}

TEST_F(PlayCommandsTest, ARatedGameOnTheClockStartsWithItsLevelRatingAndClocks) {
  take_queued(engine());
  commands->start_new_game(timed_choice());
  const std::vector<std::string> lines = take_queued(engine());
  const auto rating = std::find(lines.begin(), lines.end(), "rating 1650");
  // ASSERT, because the next check reads the element before this iterator.
  ASSERT_NE(rating, lines.end());
  EXPECT_EQ(*(rating - 1), "skill 50 5") << "after the level line of level 4";
  EXPECT_EQ(ticked_index(window_->level_actions()), 3);
  EXPECT_EQ(session->setup().time_control, (game::TimeControl{180'000, 2'000}));
  // Starting a game also stores its choice, so the clock read back is the one just played with.
  EXPECT_EQ(game::stored_new_game_choice(1500).clock, (game::TimeControl{180'000, 2'000}));

  games_view::ClockDisplay* clocks = commands->clocks();
  // isVisibleTo() asks whether the clocks would show if the move list did, so the answer does not
  // depend on that window being open.
  EXPECT_TRUE(clocks->isVisibleTo(window_->move_list_window()));
  EXPECT_EQ(clocks->parentWidget(), window_->move_list_window());
  // White's clock runs before the first move: 180'000 less 4'000 leaves 176'000 ms, or 2:56, while
  // Black keeps the full 3:00.
  now += 4'000;
  commands->follow_game();
  EXPECT_EQ(clocks->white_text(), "2:56");
  EXPECT_EQ(clocks->black_text(), "3:00");
  EXPECT_EQ(clocks->mover(), games_view::ClockDisplay::Mover::kWhite);
  EXPECT_TRUE(clocks->black_on_top()) << "the user plays White at the bottom";
  EXPECT_TRUE(commands->resign_action()->isEnabled());
  EXPECT_TRUE(commands->pause_action()->isEnabled());
}

TEST_F(PlayCommandsTest, TheMenusNewGameEntriesPlayWithoutAClockAtTheLevel) {
  // A timed game comes first so that there is a clock to take away. Its own lines are then removed
  // from the queue, or its rating line would fail the loop below.
  commands->start_new_game(timed_choice());
  take_queued(engine());
  window_->new_game_as_black_action()->trigger();
  commands->follow_game();
  EXPECT_FALSE(session->timed());
  EXPECT_FALSE(commands->clocks()->isVisibleTo(window_->move_list_window()));
  for (const std::string& line : take_queued(engine())) {
    EXPECT_FALSE(line.starts_with("rating")) << line;
    EXPECT_FALSE(line.starts_with("clock")) << line;
  }
  EXPECT_FALSE(commands->pause_action()->isEnabled());
}

TEST_F(PlayCommandsTest, PauseAndResignThroughTheMenu) {
  commands->start_new_game(timed_choice());
  commands->pause_action()->trigger();
  EXPECT_TRUE(session->paused());
  EXPECT_TRUE(commands->clocks()->paused());
  // Half a minute passes during the pause and White still has 3:00.
  now += 30'000;
  commands->follow_game();
  EXPECT_EQ(commands->clocks()->white_text(), "3:00");
  commands->pause_action()->trigger();
  EXPECT_FALSE(session->paused());
  commands->resign_action()->trigger();
  EXPECT_EQ(bridge_->messages.back(), "White resigns");
  EXPECT_FALSE(commands->resign_action()->isEnabled());
  // No move was made, so the result stands in the first row of the list.
  EXPECT_EQ(window_->move_list_window()->table()->item(0, 1)->text(), "0-1");
}

TEST_F(PlayCommandsTest, TheGamesWindowListsTheGamesKept) {
  commands->start_new_game(timed_choice());
  now += 1'000;
  ASSERT_TRUE(user_plays("e4"));
  engine_plays("e5");
  commands->resign_action()->trigger();
  // The second game is left unfinished and without a clock, to show how such a game is listed
  // beside a finished one.
  window_->new_game_as_white_action()->trigger();
  ASSERT_TRUE(user_plays("d4"));

  commands->show_games();
  games_view::GamesWindow* games = commands->games_window();
  ASSERT_NE(games, nullptr);
  EXPECT_TRUE(games->isVisible());
  QAbstractItemModel* rows = games->table()->model();
  ASSERT_EQ(rows->rowCount(), 2);
  // Sorting settles which game is in which row: the "3+2" game comes first, the one without a
  // clock second.
  games->sort_by(games_view::GamesWindow::kTimeControl, Qt::DescendingOrder);
  const auto cell = [&](int row, int column) { return rows->index(row, column).data().toString(); };
  EXPECT_EQ(cell(0, games_view::GamesWindow::kOpponent), "Rated opponent");
  EXPECT_EQ(cell(0, games_view::GamesWindow::kRating), "1650");
  EXPECT_EQ(cell(0, games_view::GamesWindow::kTimeControl), "3+2");
  EXPECT_EQ(cell(0, games_view::GamesWindow::kResult), "0-1 White resigns");
  EXPECT_EQ(cell(0, games_view::GamesWindow::kSide), "White");
  // The new game entry chose no level, so the game was played at level 4, which the timed game had
  // left set.
  EXPECT_EQ(cell(1, games_view::GamesWindow::kOpponent), "Level 4");
  EXPECT_EQ(cell(1, games_view::GamesWindow::kTimeControl), "none");
  EXPECT_EQ(cell(1, games_view::GamesWindow::kResult), "* (in progress)");
  // One rated game lost: the rating has moved below the start.
  EXPECT_TRUE(games->rating_label()->text().startsWith("Your rating: 1"));
  // One lost rated game makes two points, the last of them below 1500; the unrated game in
  // progress adds none.
  EXPECT_EQ(games->rating_plot()->points().size(), 2u);
  EXPECT_LT(games->rating_plot()->points().back().rating, 1500);
}

TEST_F(PlayCommandsTest, OpeningAGameShowsItsMovesOnTheBoard) {
  commands->start_new_game(timed_choice());
  ASSERT_TRUE(user_plays("e4"));
  engine_plays("c5");
  commands->resign_action()->trigger();
  // A fresh game takes the first one off the board, so the moves found below come from
  // open_game(), where id 0 is the first game kept.
  window_->new_game_as_white_action()->trigger();
  commands->open_game(0);
  EXPECT_EQ(game().stored_plies, 3) << "two moves and the result";
  EXPECT_EQ(game().shown_ply, 2);
  EXPECT_EQ(game().half_move_text(2), "c5");
}

TEST_F(PlayCommandsTest, ImportAddsTheGamesChosenAndExportWritesTheOnesSelected) {
  const std::string pgn =
      "[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# "
      "1-0\n\n"
      "[White \"C\"]\n[Black \"D\"]\n[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n\n"
      "[White \"E\"]\n[Black \"F\"]\n[Result \"*\"]\n\n1. d4 *\n";
  const std::string source = (folder / "three.pgn").string();
  std::ofstream(source) << pgn;
  const std::string target = (folder / "out.pgn").string();
  // One script answers both dialogs by their mode: opening gets the source, the other the target.
  // It refers to both strings, so they have to live until the export is done.
  platform::set_file_dialog_script([&](platform::FileDialogMode mode, const std::string&) {
    return mode == platform::FileDialogMode::kOpen ? source : target;
  });
  commands->show_games();
  // The choice of games is answered once it is up: the first and the last.
  bool chose = false;
  // import_games() does not return while its modal dialog is up, so the timer is set beforehand
  // and fires inside the dialog's event loop.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<games_view::ImportChoiceDialog*>(QApplication::activeModalWidget());
    // Until the dialog is up, or while another kind of modal widget is active, the cast gives null
    // and the next tick tries again.
    if (!dialog) return;
    dialog->list()->clearSelection();
    dialog->list()->item(0)->setSelected(true);
    dialog->list()->item(2)->setSelected(true);
    chose = true;
    dialog->add_button()->clicked();
  });
  poll.start(10);
  // If the dialog is never answered, this closes whatever modal widget is up after five seconds,
  // so the test fails on chose instead of hanging.
  QTimer::singleShot(5'000, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  commands->import_games();
  poll.stop();
  ASSERT_TRUE(chose);
  // Ids follow the order of adding, not the place in the source: game E is third in the file but
  // becomes entry 1.
  ASSERT_EQ(archive->size(), 2);
  EXPECT_EQ(archive->entry(0).white, "A");
  EXPECT_EQ(archive->entry(1).white, "E");
  std::vector<int64_t> selected = commands->games_window()->selected_ids();
  // The order of selection is not part of the check, so the ids are sorted before they are
  // compared.
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (std::vector<int64_t>{0, 1})) << "the games added are selected";

  // Id 1 is game E, so the target must hold E and, although A is in the archive too, not A.
  commands->export_games({1});
  std::ifstream written(target);
  const std::string text((std::istreambuf_iterator<char>(written)), {});
  EXPECT_NE(text.find("[White \"E\"]"), std::string::npos);
  EXPECT_EQ(text.find("[White \"A\"]"), std::string::npos);
}

}  // namespace
