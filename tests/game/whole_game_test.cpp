// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <cstring>
#include <random>

#include "core/engine_library.h"
#include "core/rules.h"
#include "game/engine_player.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "game/move_commit.h"
#include "game/navigation.h"
#include "game/startup.h"
#include "notation/move_text.h"
#include "tests/game/real_engine_run.h"
#include "tests/game/recording_window.h"

using namespace corvane::game;
using namespace corvane::core;
using namespace corvane::notation;

namespace {

constexpr int kPlyLimit = 400;
constexpr int kStepBackAtPly = 8;

// The game as the test has seen it played: positions after each half-move
// and the SAN that the record must hold for it.
struct ShadowGame {
  std::vector<BoardPosition> positions;  // positions[i]: after i half-moves
  std::vector<std::string> cells;        // cells[i - 1]: half-move i

  int Ply() const { return static_cast<int>(cells.size()); }

  // Finds the legal move that the record's new cell names, asking the
  // library directly, and plays it on the shadow board; false when there
  // is none.
  bool Follow(const std::string& cell) {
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
      return true;
    }
    return false;
  }

  void StepBackTo(int ply) {
    positions.resize(ply + 1);
    cells.resize(ply);
  }
};

enum class Scenario { kStepBackAndPlayOn, kSwitchToBlackWhileThinking };

const char* Name(Scenario scenario) {
  return scenario == Scenario::kStepBackAndPlayOn ? "StepBackAndPlayOn"
                                                  : "SwitchToBlackWhileThinking";
}
void PrintTo(Scenario scenario, std::ostream* os) { *os << Name(scenario); }

// The user at the board of the game under test, with the test's own view
// of the game.
struct UserAtTheBoard {
  GameControl& control_;
  RecordingWindow& window;
  Scenario scenario;
  std::mt19937 random{20261218};
  bool started = false, busy = false, scenarioDone = false;
  ShadowGame shadow{};

  GameControl& control() { return control_; }
  Game& game() { return control_.game(); }
  EnginePlayer& engine() { return control_.engine(); }

  [[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "whole game: %s (ply %d, record:", why.c_str(), game().shown_ply);
    for (int i = 1; i <= game().stored_plies; ++i)
      std::fprintf(stderr, " %s", game().half_move_text(i).c_str());
    std::fprintf(stderr, ")\n");
    std::fflush(stderr);
    _exit(1);
  }

  void Check(bool ok, const std::string& what) {
    if (!ok) Fail(what);
  }

  void CheckAgreement(const char* when) {
    const std::string at = std::string(" after ") + when;
    Check(game().shown_ply == shadow.Ply(), "PlyIndex" + at);
    Check(game().stored_plies >= game().shown_ply, "PlyCount below PlyIndex" + at);
    for (int i = 1; i <= shadow.Ply(); ++i)
      Check(game().half_move_text(i) == shadow.cells[i - 1],
            "cell of half-move " + std::to_string(i) + at);
    Check(std::memcmp(&game().position, &shadow.positions.back(), sizeof(BoardPosition)) == 0,
          "board" + at);
  }

  // Takes in every half-move the game core has recorded since the last look.
  void FollowNewMoves(const char* when) {
    while (game().shown_ply > shadow.Ply()) Follow(game().half_move_text(shadow.Ply() + 1));
    CheckAgreement(when);
  }

  // The user's move as the mouse input commits it.
  void PlayUserMove(MoveRec move) {
    BoardPosition& p = game().position;
    const std::string text = move_to_coord(p, move);
    control().sync_engine_clock();
    if (engine().take_stale_position()) control().send_position(p);
    engine().answer_move(coord_to_san(p, text, p.black_to_move()));
    control().show_engine_thinking();
    commit_move(control(), text);
    game().previous_position = p;
    engine_library::make_move(&p, &move);
    control().window().redraw_board();
    if (!game().over) p.flip_side_to_move();
  }

  // A seeded random legal move, other than the one the record holds next, so
  // that a move from an earlier position cuts the record.
  MoveRec ChooseUserMove(std::mt19937& random) {
    const BoardPosition& p = game().position;
    const MoveList legal = legal_moves(p, p.black_to_move());
    Check(legal.count > 0, "the user has no move but no mate was reported");
    const MoveRec recorded =
        game().shown_ply < game().stored_plies
            ? parse_move_text(p, game().half_move_text(game().shown_ply + 1), p.black_to_move())
            : MoveRec{};
    std::vector<MoveRec> choices;
    for (int i = 0; i < legal.count; ++i)
      if (!same_move(legal.moves[i], recorded)) choices.push_back(legal.moves[i]);
    if (choices.empty()) choices.push_back(legal.moves[0]);
    return choices[random() % choices.size()];  // a promotion's entries carry their piece
  }

  void StepBackAndLetTheEngineMove() {
    const int ply = shadow.Ply();
    run_move_command(control(), GameCommand::kBackOneMove, false);
    run_move_command(control(), GameCommand::kBackOneMove, false);
    shadow.StepBackTo(ply - 2);
    CheckAgreement("stepping back two half-moves");
    Check(game().stored_plies == ply, "stepping back keeps the record");
    Check(engine().position_stale(), "stepping back marks the position for re-sending");

    run_move_command(control(), GameCommand::kForwardOneMove, false);
    FollowNewMoves("stepping forward one half-move");
    // The engine moves from here; it may follow the record or not.
    run_move_command(control(), GameCommand::kMoveNow, false);
    Check(engine().command_queue().text().find("setboard ") == 0,
          "Move now sends the shown position first");
  }

  // New Game as Black as the Game menu runs it, while the engine thinks on
  // the user's first move; the answer to the stop that this sends must be
  // dropped and the engine's first move as White played.
  void SwitchToBlackWhileThinking(std::mt19937& random) {
    PlayUserMove(ChooseUserMove(random));
    Check(engine().thinking(), "the engine thinks on the user's move");
    game().shown_ply = 0;
    game().user_plays_white = false;
    control().window().flip_board();
    control().window().show_move_status("none");
    control().new_game();
    control().move_now();
    shadow.StepBackTo(0);
    CheckAgreement("the new game as Black");
  }

  // Takes in the record's next cell, which must name a legal move.
  void Follow(const std::string& cell) {
    if (!shadow.Follow(cell))
      Fail("record cell \"" + cell + "\" is no legal move of the shadow board");
  }

  // Runs whenever the game core processes window messages.
  void Act() {
    if (!started || busy) return;
    busy = true;
    FollowNewMoves("the engine's move");
    Check(shadow.Ply() < kPlyLimit, "no mate within the ply limit");
    const bool usersTurn = game().position.black_to_move() == !game().user_plays_white;
    Check(usersTurn || engine().thinking() || game().over,
          "the engine is to move but not thinking");
    if (!engine().thinking() && usersTurn && !game().over) {
      Check(window.navigation_offered(), "the idle engine leaves the Moves commands offered");
      if (!scenarioDone && scenario == Scenario::kSwitchToBlackWhileThinking) {
        scenarioDone = true;
        SwitchToBlackWhileThinking(random);
      } else if (!scenarioDone && shadow.Ply() >= kStepBackAtPly) {
        scenarioDone = true;
        StepBackAndLetTheEngineMove();
      } else {
        PlayUserMove(ChooseUserMove(random));
        FollowNewMoves("the user's move");
        Check(game().stored_plies == game().shown_ply, "the user's move ends the record");
        Check(window.only_stop_thinking_offered(), "only Stop thinking while the engine thinks");
      }
    }
    busy = false;
  }

  void GameOver(const std::string& message) {
    busy = true;
    FollowNewMoves("the last move");
    Check(message == "Checkmate!", "the game ended with \"" + message + "\", not by mate");
    Check(scenarioDone, "the game ended before the scenario ran");
    const BoardPosition& p = game().position;
    Check(legal_moves(p, p.black_to_move()).count == 0 && king_in_check(p, p.black_to_move()),
          "the side to move is not mated");
    Check(game().half_move_text(game().shown_ply).back() == '#',
          "the mating move is recorded with #");
    Check(game().over, "the game is over");
    std::fprintf(stderr, "whole game: mate after %d half-moves\n", shadow.Ply());
    _exit(0);
  }
};

void PlayWholeGame(Scenario scenario) {
  prepare_real_engine_run("game_core_whole", 300, "5");  // full strength, 0.5 s

  GameControl control{react_to_engine_output};
  RecordingWindow window{control};
  control.set_window(window);
  UserAtTheBoard user{control, window, scenario};
  window.on_process_messages = [&] { user.Act(); };
  window.on_show_message = [&](const std::string& text) { user.GameOver(text); };
  window.on_show_main_window = [&] {
    user.shadow.positions = {control.game().position};
    user.started = true;
  };
  start_program(control);
  user.Fail("the engine returned");
}

class WholeGame : public ::testing::TestWithParam<Scenario> {};

TEST_P(WholeGame, PlayedAgainstTheRealEngineToMate) {
  if (!real_engine_built()) GTEST_SKIP() << "the engine library's text protocol is not built";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(PlayWholeGame(GetParam()), ::testing::ExitedWithCode(0), "mate after");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WholeGame,
                         ::testing::Values(Scenario::kStepBackAndPlayOn,
                                           Scenario::kSwitchToBlackWhileThinking),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
