// Whole games against the real engine library, started the way the program
// starts. The user (this test, acting inside the window's message
// processing) plays seeded random moves until one side is mated: as White,
// stepping back two half-moves, forward one and letting the engine move from
// there; or switching to a new game as Black while the engine thinks on its
// first answer. After every half-move the record, PlyIndex and the board
// must agree with a shadow game the test keeps itself.
//
// The engine's loop never returns, so the game runs in a child process that
// ends with _exit: 0 when the game ended by mate and everything agreed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/engine_library.h"
#include "core/rules.h"
#include "game/command_queue.h"
#include "game/engine_bridge.h"
#include "game/game_control.h"
#include "game/game_record.h"
#include "game/game_state.h"
#include "game/move_commit.h"
#include "game/navigation.h"
#include "notation/move_text.h"
#include "platform/module_loader.h"
#include "platform/settings_store.h"
#include "tests/game/recording_window.h"

using namespace corvane::game;
using namespace corvane::core;
using namespace corvane::notation;

namespace {

constexpr int kPlyLimit = 400;
constexpr int kStepBackAtPly = 8;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "whole game: %s (ply %d, record:", why.c_str(), current_game().shown_ply);
  for (int i = 1; i <= current_game().stored_plies; ++i)
    std::fprintf(stderr, " %s", half_move_text(i).c_str());
  std::fprintf(stderr, ")\n");
  std::fflush(stderr);
  _exit(1);
}

void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

// The game as the test has seen it played: positions after each half-move
// and the SAN that the record must hold for it.
struct ShadowGame {
  std::vector<BoardPosition> positions;  // positions[i]: after i half-moves
  std::vector<std::string> cells;        // cells[i - 1]: half-move i

  int Ply() const { return static_cast<int>(cells.size()); }

  // Finds the legal move that the record's new cell names, asking the
  // library directly, and plays it on the shadow board.
  void Follow(const std::string& cell) {
    BoardPosition p = positions.back();
    const bool side = p.black_to_move();
    MoveList legal{};
    engine_library::generate_moves(&p, side ? 1 : 0, &legal);
    for (int i = 0; i < legal.count; ++i) {
      BoardPosition after = p;
      engine_library::make_move(&after, &legal.moves[i]);
      MoveList replies{};
      engine_library::generate_moves(&after, side ? 0 : 1, &replies);
      const bool check = engine_library::king_attacked(&after, side ? 0 : -1) & 0xFFFF;
      const std::string sign = !check ? "" : replies.count ? "+" : "#";
      if (coord_to_san(p, move_to_coord(p, legal.moves[i]), side) + sign != cell) continue;
      after.set_black_to_move(!side);
      positions.push_back(after);
      cells.push_back(cell);
      return;
    }
    Fail("record cell \"" + cell + "\" is no legal move of the shadow board");
  }

  void StepBackTo(int ply) {
    positions.resize(ply + 1);
    cells.resize(ply);
  }
};

ShadowGame shadow;

void CheckAgreement(const char* when) {
  const std::string at = std::string(" after ") + when;
  Check(current_game().shown_ply == shadow.Ply(), "PlyIndex" + at);
  Check(current_game().stored_plies >= current_game().shown_ply, "PlyCount below PlyIndex" + at);
  for (int i = 1; i <= shadow.Ply(); ++i)
    Check(half_move_text(i) == shadow.cells[i - 1], "cell of half-move " + std::to_string(i) + at);
  Check(std::memcmp(&current_game().position, &shadow.positions.back(), sizeof(BoardPosition)) == 0,
        "board" + at);
}

// Takes in every half-move the game core has recorded since the last look.
void FollowNewMoves(const char* when) {
  while (current_game().shown_ply > shadow.Ply()) shadow.Follow(half_move_text(shadow.Ply() + 1));
  CheckAgreement(when);
}

// The user's move as the mouse input commits it.
void PlayUserMove(MoveRec move) {
  BoardPosition& p = current_game().position;
  const std::string text = move_to_coord(p, move);
  sync_engine_clock();
  if (engine_session().setboard_pending) {
    engine_session().setboard_pending = false;
    send_position(p);
  }
  queue_engine_command(coord_to_san(p, text, p.black_to_move()));
  show_engine_thinking();
  commit_move(text);
  current_game().previous_position = p;
  engine_library::make_move(&p, &move);
  game_window().redraw_board();
  if (!game_over()) p.flip_side_to_move();
}

// A seeded random legal move, other than the one the record holds next, so
// that a move from an earlier position cuts the record.
MoveRec ChooseUserMove(std::mt19937& random) {
  const BoardPosition& p = current_game().position;
  const MoveList legal = legal_moves(p, p.black_to_move());
  Check(legal.count > 0, "the user has no move but no mate was reported");
  const MoveRec recorded =
      current_game().shown_ply < current_game().stored_plies
          ? parse_move_text(p, half_move_text(current_game().shown_ply + 1), p.black_to_move())
          : MoveRec{};
  std::vector<MoveRec> choices;
  for (int i = 0; i < legal.count; ++i)
    if (!same_move(legal.moves[i], recorded)) choices.push_back(legal.moves[i]);
  if (choices.empty()) choices.push_back(legal.moves[0]);
  return choices[random() % choices.size()];  // a promotion's entries carry their piece
}

void StepBackAndLetTheEngineMove() {
  const int ply = shadow.Ply();
  run_move_command(kBackOneMove, false);
  run_move_command(kBackOneMove, false);
  shadow.StepBackTo(ply - 2);
  CheckAgreement("stepping back two half-moves");
  Check(current_game().stored_plies == ply, "stepping back keeps the record");
  Check(engine_session().setboard_pending, "stepping back marks the position for re-sending");

  run_move_command(kForwardOneMove, false);
  FollowNewMoves("stepping forward one half-move");
  run_move_command(kMoveNow, false);  // the engine moves from here; it may follow the record or not
  Check(engine_session().command_queue.find("setboard ") == 0,
        "Move now sends the shown position first");
}

// New Game as Black as the Game menu runs it, while the engine thinks on
// the user's first move; the answer to the stop that this sends must be
// dropped and the engine's first move as White played.
void SwitchToBlackWhileThinking(std::mt19937& random) {
  PlayUserMove(ChooseUserMove(random));
  Check(engine_session().thinking, "the engine thinks on the user's move");
  current_game().shown_ply = 0;
  current_game().user_plays_white = false;
  game_window().flip_board();
  game_window().show_move_status("none");
  new_game();
  move_now();
  shadow.StepBackTo(0);
  CheckAgreement("the new game as Black");
}

enum class Scenario { kStepBackAndPlayOn, kSwitchToBlackWhileThinking };

const char* Name(Scenario scenario) {
  return scenario == Scenario::kStepBackAndPlayOn ? "StepBackAndPlayOn"
                                                  : "SwitchToBlackWhileThinking";
}
void PrintTo(Scenario scenario, std::ostream* os) { *os << Name(scenario); }

struct UserAtTheBoard {
  RecordingWindow& window;
  Scenario scenario;
  std::mt19937 random{20261218};
  bool started = false, busy = false, scenarioDone = false;

  // Runs whenever the game core processes window messages.
  void Act() {
    if (!started || busy) return;
    busy = true;
    FollowNewMoves("the engine's move");
    Check(shadow.Ply() < kPlyLimit, "no mate within the ply limit");
    const bool usersTurn =
        current_game().position.black_to_move() == !current_game().user_plays_white;
    Check(usersTurn || engine_session().thinking || game_over(),
          "the engine is to move but not thinking");
    if (!engine_session().thinking && usersTurn && !game_over()) {
      Check(window.NavigationOffered(), "the idle engine leaves the Moves commands offered");
      if (!scenarioDone && scenario == Scenario::kSwitchToBlackWhileThinking) {
        scenarioDone = true;
        SwitchToBlackWhileThinking(random);
      } else if (!scenarioDone && shadow.Ply() >= kStepBackAtPly) {
        scenarioDone = true;
        StepBackAndLetTheEngineMove();
      } else {
        PlayUserMove(ChooseUserMove(random));
        FollowNewMoves("the user's move");
        Check(current_game().stored_plies == current_game().shown_ply,
              "the user's move ends the record");
        Check(window.OnlyStopThinkingOffered(), "only Stop thinking while the engine thinks");
      }
    }
    busy = false;
  }

  void GameOver(const std::string& message) {
    busy = true;
    FollowNewMoves("the last move");
    Check(message == "Checkmate!", "the game ended with \"" + message + "\", not by mate");
    Check(scenarioDone, "the game ended before the scenario ran");
    const BoardPosition& p = current_game().position;
    Check(legal_moves(p, p.black_to_move()).count == 0 && king_in_check(p, p.black_to_move()),
          "the side to move is not mated");
    Check(half_move_text(current_game().shown_ply).back() == '#',
          "the mating move is recorded with #");
    Check(game_over(), "the game is over");
    std::fprintf(stderr, "whole game: mate after %d half-moves\n", shadow.Ply());
    _exit(0);
  }
};

void PlayWholeGame(Scenario scenario) {
  alarm(300);  // a hung engine ends the child instead of the test run
  const auto config =
      std::filesystem::temp_directory_path() / ("game_core_whole_" + std::to_string(getpid()));
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("NUMBER_OF_PROCESSORS", "2", 1);
  corvane::platform::write_setting("Corvane Chess", "Settings", "Level",
                                   "5");  // full strength, 0.5 s

  current_game() = Game{};
  engine_session() = EngineSession{};
  RecordingWindow window;
  UserAtTheBoard user{window, scenario};
  window.onProcessMessages = [&] { user.Act(); };
  window.onShowMessage = [&](const std::string& text) { user.GameOver(text); };
  window.onShowMainWindow = [&] {
    shadow.positions = {current_game().position};
    user.started = true;
  };
  start_program();
  Fail("the engine returned");
}

class WholeGame : public ::testing::TestWithParam<Scenario> {};

TEST_P(WholeGame, PlayedAgainstTheRealEngineToMate) {
  void* library = corvane::platform::load_module(engine_library::library_path());
  if (!library || !corvane::platform::module_function(library, "corvane_EngineStart"))
    GTEST_SKIP() << "the engine library's text protocol is not built";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(PlayWholeGame(GetParam()), ::testing::ExitedWithCode(0), "mate after");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WholeGame,
                         ::testing::Values(Scenario::kStepBackAndPlayOn,
                                           Scenario::kSwitchToBlackWhileThinking),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
