// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping through the game record: the replayed positions, the stops at
// "-" and at a closing result token, and the guard against nested calls.
#include "game/navigation.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/game_control.h"
#include "game/pgn_record.h"
#include "notation/pgn_game.h"
#include "notation/position_text.h"
#include "tests/game/game_fixture.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

using NavigationTest = GameCoreTest;

// Drives the navigation commands over prepared records and compares the board as FEN text,
// shown_ply and what the window was told. Positions come from replaying record cells, so the tests
// also fix what a cell without a move does: a dash or an unreadable cell passes the turn, and a
// result token leaves the position as it was. Other tests call back into the navigation from the
// animation hook, to see that a running step neither nests nor overwrites a newly loaded game. The
// move counters in the expected FENs stay at "0 1" however many moves were replayed.
constexpr const char* kFoolsMate = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 0 1";

TEST_F(NavigationTest, RecordStartingWithBlackBeginsAfterTheDash) {
  // The dash fills White's half of row 1, so e5 is half-move 2 and Nf3 half-move 3. The earliest
  // ply that can be shown is therefore 1, not 0.
  fill_record(game(), {"-", "e5", "Nf3"});
  run_move_command(control(), GameCommand::kForwardToEnd, false);
  EXPECT_EQ(game().shown_ply, 3);
  EXPECT_EQ(write_fen(game().position),
            "rnbqkbnr/pppp1ppp/8/4p3/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 0 1");

  run_move_command(control(), GameCommand::kBackToStart, false);
  EXPECT_EQ(game().shown_ply, 1);
  EXPECT_EQ(write_fen(game().position), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1");

  // Forward goes to 2 and the first step back to 1; the second one has nowhere to go.
  run_move_command(control(), GameCommand::kForwardOneMove, false);
  run_move_command(control(), GameCommand::kBackOneMove, false);
  run_move_command(control(), GameCommand::kBackOneMove, false);
  EXPECT_EQ(game().shown_ply, 1) << "back one stops after the dash";
}

// A set-up start with Black to move and no moves yet is a record of "-"
// alone; its end is the start position, Black to move, and the engine
// plays Black from there.
TEST_F(NavigationTest, ForwardToEndOfARecordOfTheDashAloneStaysWithBlackToMove) {
  constexpr const char* kSetUp = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1";
  PgnGame pasted;
  pasted.start_fen = kSetUp;
  show_pgn_game(control(), pasted, white_to_move_after(pasted));
  ASSERT_EQ(game().shown_ply, 1);
  control().show_engine_idle();
  // Empties the queue, so that the comparison below sees only what the commands after it send.
  take_queued(engine());

  run_move_command(control(), GameCommand::kForwardToEnd, false);
  EXPECT_EQ(game().shown_ply, 1);
  EXPECT_EQ(write_fen(game().position), kSetUp);
  run_move_command(control(), GameCommand::kMoveNow, false);
  // The set-up position and the side to move have to reach the engine before "go", or it would
  // think about another board.
  EXPECT_EQ(take_queued(engine()),
            (std::vector<std::string>{std::string("setboard ") + kSetUp, "black", "movenumber 1",
                                      "sync", "go"}));
}

TEST_F(NavigationTest, ClosingResultTokenIsNotSteppedOnto) {
  // Five cells but only four moves, so the end of the game is ply 4 and the token would be ply 5.
  fill_record(game(), {"f3", "e5", "g4", "Qh4#", "0-1"});
  run_move_command(control(), GameCommand::kForwardToEnd, false);
  EXPECT_EQ(game().shown_ply, 4);
  EXPECT_EQ(write_fen(game().position), kFoolsMate);

  run_move_command(control(), GameCommand::kForwardOneMove, false);
  EXPECT_EQ(game().shown_ply, 4);
  // The refused step must not leave the guard set.
  run_move_command(control(), GameCommand::kBackOneMove, false);
  EXPECT_EQ(game().shown_ply, 3);

  // Set by hand to show that a step forward clears it again.
  game().over = true;
  run_move_command(control(), GameCommand::kForwardOneMove, false);
  EXPECT_EQ(game().shown_ply, 4);
  EXPECT_EQ(write_fen(game().position), kFoolsMate);
  EXPECT_FALSE(game().over);
  EXPECT_EQ(window.calls.back(), "redraw_board");
  // Only the single step forward from 3 to 4 marks its move. The jump to the end, the step back
  // and the refused step add no such call.
  EXPECT_EQ(window.count("animate_move mark"), 1);
  EXPECT_EQ(window.status_text, "Move: Qh4#");

  run_move_command(control(), GameCommand::kForwardOneMove, true);
  EXPECT_EQ(game().shown_ply, 5) << "silent steps onto the token";
  EXPECT_EQ(write_fen(game().position), kFoolsMate) << "a token changes nothing";
}

// Neither replay applies a closing token as a move or flips the side for it.
TEST_F(NavigationTest, ResultTokenIsNeverReplayedAsAMove) {
  constexpr const char* kAfterE5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 1";
  for (const std::string& token :
       {std::string("*"), std::string("1-0"), std::string("0-1"), std::string("1/2-1/2"),
        std::string("1/2"), std::string(kDrawToken)}) {
    fill_record(game(), {"e4", "e5", token});
    run_move_command(control(), GameCommand::kForwardToEnd, false);
    ASSERT_EQ(game().shown_ply, 2) << token;
    // The silent step is the way onto the token, since the ordinary commands stop at ply 2. If the
    // token passed the turn as the dash does, the FEN would show "b".
    run_move_command(control(), GameCommand::kForwardOneMove, true);
    EXPECT_EQ(game().shown_ply, 3) << token;
    EXPECT_EQ(write_fen(game().position), kAfterE5) << token << ", step";
    // The same ply reached by replaying from the start, so that both ways of building the position
    // agree on the token.
    EXPECT_EQ(write_fen(replay_to_ply(control(), 3, false, false)), kAfterE5)
        << token << ", full replay";
  }
}

TEST_F(NavigationTest, UnreadableCellStillChangesTheSide) {
  // "!" stands in Black's cell. If it did not pass the turn, d4 would be read as a move for Black;
  // instead both pawns are White's and Black is to move.
  fill_record(game(), {"e4", "!", "d4"});
  run_move_command(control(), GameCommand::kForwardToEnd, false);
  EXPECT_EQ(write_fen(game().position),
            "rnbqkbnr/pppppppp/8/8/3PP3/8/PPP2PPP/RNBQKBNR b KQkq d3 0 1");
}

TEST_F(NavigationTest, NestedCallDuringTheStepHasNoEffect) {
  fill_record(game(), {"e4", "e5", "Nf3"});
  show_ply(control(), 1);
  int nested = 0;
  // Runs while the step from ply 1 to 2 is being animated. Unguarded, the jump to the start would
  // change the board under the running step.
  window.on_animate = [&] {
    ++nested;
    run_move_command(control(), GameCommand::kBackToStart, false);
    run_move_command(control(), GameCommand::kForwardOneMove, false);
  };
  run_move_command(control(), GameCommand::kForwardOneMove, false);
  // A nested step forward that got through would animate as well and call the hook a second time.
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(game().shown_ply, 2);
  EXPECT_EQ(write_fen(game().position),
            "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 1");

  // The hook is taken out so that the next command runs alone and shows that later steps are
  // accepted.
  window.on_animate = nullptr;
  run_move_command(control(), GameCommand::kBackToStart, false);
  EXPECT_EQ(game().shown_ply, 0) << "the guard is cleared afterwards";
}

// A game loaded during the slide of a step is shown at its end, and the
// step that was running leaves it so.
TEST_F(NavigationTest, GameLoadedDuringTheStepIsShownAtItsEnd) {
  fill_record(game(), {"d4", "d5", "c4"});
  show_ply(control(), 1);
  window.on_animate = [&] {
    window.on_animate = nullptr;
    load_game_file(control(), "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\tNc6\r\n3.\tBb5\t\r\n");
  };
  run_move_command(control(), GameCommand::kForwardOneMove, false);
  // Black's cell in row 3 is empty, so the loaded game has five half-moves.
  EXPECT_EQ(game().stored_plies, 5);
  // The interrupted step was heading for ply 2; writing that now would show the new game at the
  // wrong place.
  EXPECT_EQ(game().shown_ply, 5);
  EXPECT_EQ(write_fen(game().position),
            "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 1");
}

TEST_F(NavigationTest, NothingToDoMeansNoRedraw) {
  fill_record(game(), {"e4"});
  show_ply(control(), 0);
  // show_ply may itself reach the window, so its calls are dropped before the command under test.
  window.calls.clear();
  run_move_command(control(), GameCommand::kBackOneMove, false);
  EXPECT_TRUE(window.calls.empty());

  fill_record(game(), {});
  game().stored_plies = 0;
  for (GameCommand step : {GameCommand::kBackToStart, GameCommand::kBackOneMove,
                           GameCommand::kForwardOneMove, GameCommand::kForwardToEnd})
    run_move_command(control(), step, false);
  EXPECT_TRUE(window.calls.empty());
  EXPECT_EQ(game().shown_ply, 0);
  run_move_command(control(), GameCommand::kMoveNow, false);
  // The queue was not emptied earlier in this test, so the exact match also shows that the refused
  // steps sent nothing to the engine.
  EXPECT_EQ(take_queued(engine()), (std::vector<std::string>{"sync", "go"}))
      << "Move now still acts on an empty record";
}

TEST_F(NavigationTest, RebuildClearsMarksAndLeavesTheRecord) {
  play_moves(control(), {"e4", "e5", "Nf3"});
  // A copy, since the step works on the live record and the two are compared afterwards.
  const auto table = game().record;
  run_move_command(control(), GameCommand::kBackOneMove, false);
  EXPECT_EQ(game().record, table);
  EXPECT_EQ(game().stored_plies, 3);
  EXPECT_EQ(window.marks, std::vector<std::string>{"clear"});
  // The board was stepped back without the engine, so its own position no longer matches the one
  // shown.
  EXPECT_TRUE(engine().position_stale());
  // Names the move that led to the position now shown, half-move 2, not the Nf3 that was taken
  // back.
  EXPECT_EQ(window.status_text, "Move: e5");
}

// The game keeps the check or mate sign of the position shown, the one the
// status line names, for the board's king mark and its refusal of moves.
TEST_F(NavigationTest, TheShownSignFollowsThePositionShown) {
  // One action and the sign expected after it. The steps share one game and build on each other:
  // "back one" needs the mate before it, and the checking move needs the new game, so their order
  // matters.
  struct Step {
    const char* name;
    std::function<void()> act;
    CheckSign sign;
  };
  const Step steps[] = {
      {"a mating move",
       [this] {
         play_moves(control(), {"f3", "e5", "g4", "Qh4"});
       },
       CheckSign::kMate},
      {"back one", [this] { run_move_command(control(), GameCommand::kBackOneMove, false); },
       CheckSign::kNone},
      {"forward one", [this] { run_move_command(control(), GameCommand::kForwardOneMove, false); },
       CheckSign::kMate},
      {"back to the start", [this] { show_ply(control(), 0); }, CheckSign::kNone},
      {"a new game", [this] { control().new_game_as(true); }, CheckSign::kNone},
      {"a checking move",
       [this] {
         // With the f-pawn gone the queen on h5 reaches the king on e8, but g6 can still block, so
         // this is check and not mate.
         play_moves(control(), {"e4", "f5", "Qh5"});
       },
       CheckSign::kCheck},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(game().shown_sign, step.sign) << step.name << ", status " << window.status_text;
  }
  // Only a sign at the very end counts, so "Qh4+!" gives none.
  for (const char* text : {"", "e4", "1-0", "Qh4+!", "none"})
    EXPECT_EQ(check_sign_of(text), CheckSign::kNone) << text;
  EXPECT_EQ(check_sign_of("Qxf7#"), CheckSign::kMate);
  EXPECT_EQ(check_sign_of("Bb5+"), CheckSign::kCheck);
}

}  // namespace
