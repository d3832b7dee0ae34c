// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up without the engine library: the window steps in order, the seven
// queued lines with the thread count from NUMBER_OF_PROCESSORS, the message
// naming the missing library, and a return to the caller's own event loop.
#include "game/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/engine_library.h"
#include "game/engine_player.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "game/game_files.h"
#include "game/save_and_load.h"
#include "notation/position_text.h"
#include "platform/module_loader.h"
#include "platform/settings_store.h"
#include "tests/game/recording_window.h"

using namespace corvane::game;

using namespace corvane::core;
using namespace corvane::notation;

namespace {

using Lines = std::vector<std::string>;

// Cuts the queue's text at each newline. Only text closed by a newline becomes a line: "new\nhash"
// gives just "new", and an empty queue gives no lines.
Lines Split(const std::string& queue) {
  Lines lines;
  size_t start = 0;
  // The condition both finds the next newline and stores it in end; start then moves one past it,
  // so the newline belongs to no line.
  for (size_t end; (end = queue.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(queue.substr(start, end - start));
  return lines;
}

const std::string kMissingLibrary = corvane::platform::program_folder() + "no_engine_here.so";
const std::string kMissingLibraryMessage =
    "The engine library could not be loaded from " + kMissingLibrary;

// Holds the game and its recording window for both fixtures below. It does not derive from a gtest
// class itself, so it can be joined to a parameterized fixture as well as a plain one.
class WithoutLibrary {
 protected:
  WithoutLibrary() { control_.set_window(window); }

  GameControl& control() { return control_; }
  Game& game() { return control_.game(); }
  EnginePlayer& engine() { return control_.engine(); }

  // Static because gtest calls it through SetUpTestSuite, before a fixture object exists. The
  // library path and the environment therefore hold for the whole suite.
  static void UseMissingLibrary() {
    engine_library::use_library_file_for_testing(kMissingLibrary);
    const auto config =
        std::filesystem::temp_directory_path() / ("game_core_startup_" + std::to_string(getpid()));
    // The variable is set before the settings path is asked for, so the file removed is the one in
    // the test's folder. Removing it lets start-up begin without stored settings; a file that does
    // not exist is no error.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::filesystem::remove(corvane::platform::settings_file_path());
  }

  // Must stay declared before window, which keeps a reference to it. Members are built in this
  // order, and the constructor's body then hands the finished window back to the control.
  GameControl control_{react_to_engine_output};
  RecordingWindow window{control_};
};

// The parameter pairs a value of NUMBER_OF_PROCESSORS with the thread line that the queue must
// then hold.
class StartUp : public ::testing::TestWithParam<std::pair<const char*, const char*>>,
                protected WithoutLibrary {
 protected:
  static void SetUpTestSuite() { UseMissingLibrary(); }
};

TEST_P(StartUp, QueuesTheSevenLinesAndReturnsWithoutTheLibrary) {
  const auto [processors, threadLine] = GetParam();
  setenv("NUMBER_OF_PROCESSORS", processors, 1);
  bool pumpedBeforePanel = false;
  // Notes whether messages were processed before initialize_game was logged, that is, while
  // start-up was still waiting.
  window.on_process_messages = [&] {
    if (window.count("initialize_game") == 0) pumpedBeforePanel = true;
  };
  // A copy taken while the window is being shown, so the queue can be compared with it after
  // start_program has returned.
  std::string queueWhenShown;
  window.on_show_main_window = [&] { queueWhenShown = engine().command_queue().text(); };

  start_program(control());

  EXPECT_EQ(Split(queueWhenShown), (Lines{"ponder on", threadLine, "hash=48M", "hashp=8M",
                                          "computer", "new", "skill 100 10"}));
  EXPECT_EQ(engine().command_queue().text(), queueWhenShown)
      << "nothing is delivered without the engine";
  // The full list is compared, so an extra, missing or reordered call fails. The message comes
  // last, once the main window has been shown.
  EXPECT_EQ(window.calls, (Lines{"prepare_main_window", "hide_ponder_item", "show_user_turn_marker",
                                 "initialize_game", "initialize_board_view", "redraw_board",
                                 "show_main_window", "show_message " + kMissingLibraryMessage}));
  EXPECT_TRUE(pumpedBeforePanel) << "the half-second wait processes window messages";
  EXPECT_FALSE(engine().library_found());
  EXPECT_TRUE(window.navigation_offered());
  EXPECT_EQ(write_fen(game().position), kStandardStartFen);
  EXPECT_TRUE(game().user_plays_white);
  EXPECT_EQ(game().promotion_piece, 5);
}

// 16 processors are capped at 8 threads, 4 are taken as they are, and text without a number falls
// back to 1.
INSTANTIATE_TEST_SUITE_P(ThreadCounts, StartUp,
                         ::testing::Values(std::pair{"16", "mt = 8"}, std::pair{"1", "mt = 1"},
                                           std::pair{"abc", "mt = 1"}, std::pair{"4", "mt = 4"}));

class LoadWithoutLibrary : public ::testing::Test, protected WithoutLibrary {
 protected:
  static void SetUpTestSuite() { UseMissingLibrary(); }
};

// A good file would fail to replay and be called corrupted; the user is told
// what is really missing instead, and the game stays as it was.
TEST_F(LoadWithoutLibrary, NamesTheMissingLibrary) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("game_core_startup_" + std::to_string(getpid()) + ".txt");
  // The unnamed stream is destroyed at the end of this statement, which closes the file before
  // load_game reads it. Binary mode keeps the \r\n line ends as written.
  std::ofstream(file, std::ios::binary) << "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n";
  // The callback takes the place of asking the user for a file name and returns the file just
  // written.
  load_game(control(), [&](FileNameMode, const std::string&) { return file.string(); });
  std::filesystem::remove(file);
  // start_program is not run here, so the message must be the only call in the log.
  EXPECT_EQ(window.calls, Lines{"show_message " + kMissingLibraryMessage});
  EXPECT_EQ(game().stored_plies, 0);
  EXPECT_EQ(game().half_move_text(1), "");
}

TEST(ThreadCount, FollowsTheProcessorCountBetweenTwoAndEight) {
  struct Case {
    const char* text;
    int16_t threads;
  };
  // Covers both limits and odd text: 8 stays 8 while 9 and 4096 are cut to 8; zero, negative and
  // empty text give 1; a leading space or trailing words leave the number readable; and a number
  // too long for an integer type still gives 8.
  for (const Case& c :
       {Case{"2", 2}, Case{"8", 8}, Case{"9", 8}, Case{"4096", 8}, Case{"0", 1}, Case{"-4", 1},
        Case{"", 1}, Case{" 3", 3}, Case{"6 cores", 6}, Case{"99999999999999999999", 8}})
    EXPECT_EQ(thread_count_from_processors(c.text), c.threads) << '"' << c.text << '"';
}

}  // namespace
