// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu's clipboard commands: copying the position and the game,
// and pasting a position or a game, which sets it up only when it is sound.
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTableWidget>
#include <filesystem>
#include <fstream>

#include "game/game_control.h"
#include "game/game_files.h"
#include "main_window/move_list_window.h"
#include "platform/file_dialog.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

using namespace corvane::game;

namespace {

// The conversion goes by the string's length and reads UTF-8, so an embedded zero byte does not
// cut the text short and invalid bytes become replacement characters.
void set_clipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

using ClipboardTest = WindowTest;

TEST_F(ClipboardTest, EntriesComeAfterTheGameMenusOwn) {
  const QList<QAction*> entries = window_->game_menu()->actions();
  // At least nine entries: indexes 6 to 8 are checked below, and more may follow them.
  ASSERT_GE(entries.size(), 9);
  EXPECT_TRUE(entries[5]->isSeparator());
  EXPECT_EQ(entries.mid(6, 3),
            QList<QAction*>({window_->copy_position_action(), window_->copy_game_action(),
                             window_->paste_action()}));
  EXPECT_EQ(window_->copy_position_action()->text(), "Copy position (FEN)");
  EXPECT_EQ(window_->copy_game_action()->text(), "Copy game (PGN)");
  EXPECT_EQ(window_->paste_action()->text(), "Paste");
  EXPECT_EQ(window_->paste_action()->shortcut().toString(), "Ctrl+V");
}

TEST_F(ClipboardTest, CopiesTheShownPositionAndTheGameUpToIt) {
  start_window();
  play_moves(control(), {"e4", "e5", "Nf3"});
  // Nf3 stays stored but is no longer shown, so both copies must stop after 1... e5.
  window_->back_one_move_action()->trigger();

  window_->copy_position_action()->trigger();
  // White is to move again, at move 2. The field e6 records Black's double step although no white
  // pawn could capture there.
  EXPECT_EQ(clipboard(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");

  window_->copy_game_action()->trigger();
  const std::string pgn = clipboard();
  EXPECT_NE(pgn.find("[White \"You\"]"), std::string::npos) << pgn;
  // The copied game ends in "*" as it has no result, and the line breaks around the moves show
  // that nothing else stands on their line.
  EXPECT_NE(pgn.find("\n1. e4 e5 *\n"), std::string::npos) << pgn;
  EXPECT_EQ(pgn.find("Nf3"), std::string::npos) << pgn;
}

TEST_F(ClipboardTest, PastedPositionStartsAGameWithTheUserToMove) {
  start_window();
  play_moves(control(), {"d4"});
  // The spaces in front and the line break at the end must be ignored; start_fen below comes back
  // without them. Black is to move, which makes the user Black.
  set_clipboard("  4k3/8/8/8/8/8/4P3/4K3 b - - 0 30\n");
  window_->paste_action()->trigger();
  EXPECT_TRUE(bridge_->messages.empty());
  EXPECT_FALSE(game().user_plays_white);
  EXPECT_EQ(game().start_fen, "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30");
  // Plies count from White's move, so a start with Black to move takes up one ply before anything
  // is played. The list shows it as "..." in the row numbered 30, the move number from the FEN.
  EXPECT_EQ(game().stored_plies, 1);  // White's missing first move
  QTableWidget& list = *window_->move_list_window()->table();
  ASSERT_EQ(list.rowCount(), 1);
  EXPECT_EQ(list.item(0, 0)->text(), "30.");
  EXPECT_EQ(list.item(0, 1)->text(), "...");

  // The user plays on; the game saved again as PGN starts from there.
  play_moves(control(), {"Kd7"});
  // The game must carry its start with it: the FEN tag, and a first move written "30... Kd7" since
  // White has none in that row.
  window_->copy_game_action()->trigger();
  EXPECT_NE(clipboard().find("[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 30\"]"), std::string::npos);
  EXPECT_NE(clipboard().find("30... Kd7"), std::string::npos) << clipboard();
}

TEST_F(ClipboardTest, PastedGameIsSetUpAndTheListFollows) {
  start_window();
  // Five half-moves fill three rows, the last with White's d4 only; column 0 holds the number and
  // column 1 White's move.
  set_clipboard("[Event \"x\"]\n[White \"A\"]\n[Black \"B\"]\n\n1. e4 c5 2. Nf3 d6 3. d4 *\n");
  window_->paste_action()->trigger();
  EXPECT_TRUE(bridge_->messages.empty());
  EXPECT_EQ(game().stored_plies, 5);
  EXPECT_EQ(game().shown_ply, 5);
  EXPECT_FALSE(game().user_plays_white) << "Black is to move";
  EXPECT_EQ(game().half_move_text(5), "d4");
  QTableWidget& list = *window_->move_list_window()->table();
  ASSERT_EQ(list.rowCount(), 3);
  EXPECT_EQ(list.item(2, 1)->text(), "d4");
  EXPECT_EQ(window_->move_list_window()->highlighted_ply(), 5);
}

// A game from a set-up position saves as PGN and loads back; the
// tab-separated file, which always starts from the standard position,
// refuses it with a message instead of writing a different game.
TEST_F(ClipboardTest, GameFromASetUpPositionSavesOnlyAsPgn) {
  namespace fs = std::filesystem;
  start_window();
  set_clipboard("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  window_->paste_action()->trigger();
  play_moves(control(), {"e4", "Kd7"});
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("set_up_" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::path chosen;
  // The script holds chosen by reference, so setting it again below changes the answer to the next
  // dialog, for saving and loading alike.
  corvane::platform::set_file_dialog_script(
      [&chosen](corvane::platform::FileDialogMode, const std::string&) { return chosen.string(); });

  // The file name's ending picks the format: the same game is refused as .txt and written as .pgn.
  chosen = folder / "game.txt";
  window_->save_game_action()->trigger();
  EXPECT_EQ(bridge_->messages, std::vector<std::string>{corvane::game::kSetUpPositionMessage});
  EXPECT_FALSE(fs::exists(chosen));

  // The refusal's message has to go first, or the check for an empty list after the second save
  // would fail.
  bridge_->messages.clear();
  chosen = folder / "game.pgn";
  window_->save_game_action()->trigger();
  EXPECT_TRUE(bridge_->messages.empty());
  // A new game clears the set-up position from the board, so what is checked after loading can
  // only have come from the file.
  window_->new_game_as_white_action()->trigger();
  window_->load_game_action()->trigger();
  EXPECT_TRUE(bridge_->messages.empty());
  EXPECT_EQ(game().start_fen, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  // White was to move in this position, so no ply is taken up by a missing move: e4 is ply 1 and
  // Kd7 ply 2.
  EXPECT_EQ(game().stored_plies, 2);
  EXPECT_EQ(game().half_move_text(2), "Kd7");
  fs::remove_all(folder);
}

// Hostile or broken text changes nothing on the board and names its fault.
TEST_F(ClipboardTest, BadTextChangesNothingAndNamesTheFault) {
  start_window();
  // Two moves give the board a state that differs from a new game, so a reset would be noticed as
  // well as a wrong paste.
  play_moves(control(), {"e4", "e5"});
  // Each text fails in its own way, among them an unknown side to move, a board without kings, a
  // rank of nine squares, a king's move of two squares up the board, a queen's move where only
  // kings stand, a tag without its closing quote, bytes that are not text, and variations opened
  // 100,000 deep.
  const std::string bad_texts[] = {
      "",
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
      "8/8/8/8/8/8/8/8 w - - 0 1",
      "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "1. e4 e5 2. Ke3 *",
      "[FEN \"8/8/8/8/8/8/8/K6k w - - 0 1\"]\n[SetUp \"1\"]\n\n1. Qa2 *",
      "[Event \"unclosed\n\n1. e4 *",
      std::string(1, '\0') + "\xff\xfe garbage",
      std::string(100000, '('),
  };
  for (const std::string& text : bad_texts) {
    // The trace is cut to 60 characters so that a failure on the longest text stays readable.
    SCOPED_TRACE(text.substr(0, 60));
    // Emptied for each text, so that the count of one below means one message for this paste and
    // not a sum.
    bridge_->messages.clear();
    set_clipboard(text);
    window_->paste_action()->trigger();
    // An ASSERT, because the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(bridge_->messages.size(), 1u);
    EXPECT_FALSE(bridge_->messages[0].empty());
    EXPECT_EQ(game().stored_plies, 2);
    EXPECT_EQ(game().shown_ply, 2);
    EXPECT_EQ(game().half_move_text(2), "e5");
    EXPECT_EQ(game().start_fen, std::string(corvane::notation::kStandardStartFen));
    EXPECT_TRUE(game().user_plays_white);
  }
}

}  // namespace
