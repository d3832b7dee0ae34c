// SPDX-License-Identifier: GPL-3.0-or-later
// Games that come from outside, a loaded file or a pasted text: PGN as web
// pages give it is pasted, and Copy game and Copy position hold the game
// the board shows, with the tags it came with.
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <filesystem>
#include <fstream>

#include "game/game_control.h"
#include "game/game_files.h"
#include "platform/file_dialog.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

namespace fs = std::filesystem;

namespace {

void set_clipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

class OutsideGamesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    folder_ = fs::temp_directory_path() / ("outside_games_" + std::to_string(getpid()));
    fs::create_directories(folder_);
    start_window();
  }
  void TearDown() override {
    WindowTest::TearDown();
    fs::remove_all(folder_);
  }
  // Loads the bytes through the Game menu, as a file of that name.
  void load(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    corvane::platform::set_file_dialog_script(
        [path](corvane::platform::FileDialogMode, const std::string&) { return path.string(); });
    window_->load_game_action()->trigger();
  }

  fs::path folder_;
};

// "Nd4" is ambiguous (knights on b5 and f3); the tab file takes the first
// rival, and the copies hold that move and everything after it.
TEST_F(OutsideGamesTest, TabFileGameWithAnAmbiguousMoveIsCopiedWhole) {
  load("lenient.txt",
       "\tWhite(You)\tBlack\r\n1.\tNf3\tNf6\r\n2.\tNc3\tNc6\r\n3.\tNb5\ta6\r\n"
       "4.\tNd4\tNxd4\r\n5.\tNxd4\te5\r\n");
  ASSERT_TRUE(bridge_->messages.empty());

  window_->copy_position_action()->trigger();
  EXPECT_EQ(clipboard(), "r1bqkb1r/1ppp1ppp/p4n2/4p3/3N4/8/PPPPPPPP/R1BQKB1R w KQkq e6 0 6");

  window_->copy_game_action()->trigger();
  const std::string pgn = clipboard();
  show_ply(control(), 7);  // which knight the board moved to d4
  const bool knight_left_b5 = game().position.at(2, 4) == kEmpty;
  const std::string expected_moves = std::string("\n1. Nf3 Nf6 2. Nc3 Nc6 3. Nb5 a6 4. ") +
                                     (knight_left_b5 ? "Nbd4" : "Nfd4") + " Nxd4 5. Nxd4 e5 *\n";
  EXPECT_NE(pgn.find(expected_moves), std::string::npos) << pgn;
}

// A pasted game keeps its players and event when the user plays on; the
// user takes the side to move.
TEST_F(OutsideGamesTest, PastedGameKeepsItsTagsWhenPlayedOn) {
  set_clipboard("[Event \"x\"]\n[White \"A\"]\n[Black \"B\"]\n\n1. e4 c5 2. Nf3 d6 3. d4 *\n");
  window_->paste_action()->trigger();
  ASSERT_TRUE(bridge_->messages.empty());
  EXPECT_FALSE(game().user_plays_white);
  play_moves(control(), {"cxd4"});

  window_->copy_game_action()->trigger();
  const std::string pgn = clipboard();
  for (const char* tag :
       {"[Event \"x\"]", "[White \"A\"]", "[Black \"B\"]", "[Date \"????.??.??\"]"})
    EXPECT_NE(pgn.find(tag), std::string::npos) << tag << "\n" << pgn;
  EXPECT_NE(pgn.find("3. d4 cxd4 *"), std::string::npos) << pgn;
}

// A record cell that names no legal move: Copy game says so and leaves the
// clipboard as it was instead of copying the moves before it.
TEST_F(OutsideGamesTest, GameThatPgnCannotHoldIsNotCopied) {
  fill_record(game(), {"e4", "e5", "Ke3", "Nc6"});
  show_ply(control(), 4);
  set_clipboard("untouched");
  window_->copy_game_action()->trigger();
  EXPECT_EQ(bridge_->messages, std::vector<std::string>{corvane::game::kUnwritableGameMessage});
  EXPECT_EQ(clipboard(), "untouched");
}

// The clipboard's text is read as a PGN file is: the marks web pages add
// are passed over, a null move is refused with its line, and of several
// games the first is set up and the user told so.
TEST_F(OutsideGamesTest, PgnFromWebPagesIsPasted) {
  struct Case {
    const char* name;
    std::string text;
    int plies;  // -1: refused, the game stays
    const char* message;
  } cases[] = {
      {"en passant marked", "1. e4 Nf6 2. e5 d5 3. exd6 e.p. *", 5, nullptr},
      {"no-break spaces",
       "1.\xC2\xA0"
       "e4\xC2\xA0"
       "e5 2.\xC2\xA0Nf3 *",
       3, nullptr},
      {"backslash in a tag", "[Event \"C:\\games\"]\n\n1. e4 *", 1, nullptr},
      {"null move", "1. e4 e5\n2. -- d5 *", -1,
       "Line 2: the null move \"--\": the board cannot pass a turn"},
      {"two games", "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4 *\n", 1,
       "The clipboard holds 2 games; the first is shown."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control().new_game_as(true);
    play_moves(control(), {"c4", "c5"});
    bridge_->messages.clear();
    set_clipboard(c.text);
    window_->paste_action()->trigger();
    const std::vector<std::string> expected =
        c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(bridge_->messages, expected);
    EXPECT_EQ(game().stored_plies, c.plies < 0 ? 2 : c.plies);
    EXPECT_EQ(game().half_move_text(1), c.plies < 0 ? "c4" : "e4");
  }
}

}  // namespace
