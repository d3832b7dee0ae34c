// SPDX-License-Identifier: GPL-3.0-or-later
// Positions told to the real engine library: a set-up position that it
// must take with its en-passant square, and one that it refuses, which the
// user must be told of instead of the program waiting for a move that
// never comes. The program runs as it starts, in a child process (see
// real_engine_run.h); the user (this test) makes one move once the window
// is shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "game/move_commit.h"
#include "game/pgn_record.h"
#include "game/startup.h"
#include "notation/checked_move.h"
#include "notation/pgn_game.h"
#include "notation/position_text.h"
#include "platform/tick_count.h"
#include "tests/game/real_engine_run.h"
#include "tests/game/recording_window.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

constexpr uint32_t kAnswerMilliseconds = 20000;

[[noreturn]] void EndRun(int code, const std::string& why) {
  std::fprintf(stderr, "real engine run: %s\n", why.c_str());
  std::fflush(stderr);
  _exit(code);
}

// The program against the real engine: set_up runs once the window is
// shown, then the user plays user_move; verdict is asked after every look
// at the window's messages and ends the run with success when it gives
// true. A run without a verdict in time fails.
[[noreturn]] void PlayOneMove(const std::function<void(GameControl&)>& set_up,
                              const char* user_move,
                              const std::function<bool(GameControl&, RecordingWindow&)>& verdict) {
  prepare_real_engine_run("game_core_position", 60, "0");
  GameControl control{react_to_engine_output};
  RecordingWindow window{control};
  control.set_window(window);
  bool started = false, moved = false;
  uint32_t start = 0;
  window.on_show_main_window = [&] {
    set_up(control);
    started = true;
    start = corvane::platform::tick_count();
  };
  window.on_process_messages = [&] {
    if (!started) return;
    if (!moved) {
      moved = true;
      const auto move = legal_move_of_text(control.game().position, user_move);
      if (!move || !play_user_move(control, *move)) EndRun(2, std::string("no move ") + user_move);
      return;
    }
    if (verdict(control, window)) EndRun(0, "as it must be");
    if (corvane::platform::tick_count() - start > kAnswerMilliseconds)
      EndRun(1,
             "no answer from the engine; thinking " + std::to_string(control.engine().thinking()));
  };
  start_program(control);
  EndRun(2, "the engine returned");
}

class PositionToldToTheRealEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!real_engine_built()) GTEST_SKIP() << "the engine library's text protocol is not built";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

TEST_F(PositionToldToTheRealEngine, TakesACaptureEnPassantFromAPastedPosition) {
  const auto set_up = [](GameControl& control) {
    PgnGame pasted;
    pasted.start_fen = "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3";
    pasted.tags = {{"White", "Corvane Chess"}, {"Black", "You"}};
    show_pgn_game(control, pasted, white_to_move_after(pasted));
  };
  const auto answered = [](GameControl& control, RecordingWindow& window) {
    if (window.count("show_message") > 0) EndRun(1, window.calls.back());
    if (!window.navigation_offered()) return false;
    if (control.game().shown_ply != 3) EndRun(1, "the engine did not answer the capture");
    return true;
  };
  EXPECT_EXIT(PlayOneMove(set_up, "dxe3", answered), ::testing::ExitedWithCode(0), "as it must be");
}

// The side not to move stands in check: the program's lenient reader takes
// the position, the engine does not.
TEST_F(PositionToldToTheRealEngine, RefusedPositionIsToldToTheUserAndLeavesTheCommandsIdle) {
  const auto set_up = [](GameControl& control) {
    Game& game = control.game();
    game.start_fen = "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1";
    game.position = BoardPosition{};
    read_fen(game.start_fen, game.position);
    game.clear_record();
    control.engine().mark_position_stale();
  };
  const auto told = [](GameControl& control, RecordingWindow& window) {
    const int boxes = window.count("show_message");
    if (boxes > 1) EndRun(1, "told more than once: " + window.calls.back());
    if (boxes == 1 && window.calls.back() != std::string("show_message ") + kPositionRefusedMessage)
      EndRun(1, window.calls.back());
    return boxes == 1 && window.navigation_offered() && control.engine().position_stale();
  };
  EXPECT_EXIT(PlayOneMove(set_up, "Kd1", told), ::testing::ExitedWithCode(0), "as it must be");
}

}  // namespace
