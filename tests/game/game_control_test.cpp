// SPDX-License-Identifier: GPL-3.0-or-later
// Game control: the engine command lines and the Moves menu states of new
// games, "Move now", "Stop thinking", levels and pondering.
#include "game/game_control.h"

#include <gtest/gtest.h>

#include "game/engine_position.h"
#include "game/move_commit.h"
#include "game/navigation.h"
#include "game/pgn_record.h"
#include "notation/checked_move.h"
#include "notation/pgn_game.h"
#include "notation/position_text.h"
#include "platform/settings_store.h"
#include "tests/game/game_fixture.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

using Lines = std::vector<std::string>;
using GameControlTest = GameCoreTest;

// Here index is the argument of set_level, line the one command expected in the engine queue, and
// checked the entry of window.level_checked that should end up ticked.
struct LevelCase {
  int16_t index;
  const char* line;
  int checked;  // -1: none
};

TEST_F(GameControlTest, LevelsSetStrengthAndTime) {
  // The cases run in sequence on one control, so their order matters. Index -1 is expected to
  // repeat skill 10 because index 0 has just set it; after index 5 the line would start with skill
  // 100. In the same way index 12 repeats the time 100 left by index 9.
  for (const LevelCase& c :
       {LevelCase{0, "skill 10 5", 0},
        LevelCase{-1, "skill 10 5", -1},  // keeps the skill, ticks nothing
        LevelCase{4, "skill 75 5", 4}, LevelCase{5, "skill 100 5", 5},
        LevelCase{6, "skill 100 10", 6}, LevelCase{7, "skill 100 30", 7},
        LevelCase{9, "skill 100 100", 9},
        LevelCase{12, "skill 100 100", -1}}) {  // keeps the time, ticks nothing
    // Ticking every entry first makes set_level prove that it clears the others, not just that it
    // ticks one. With checked at -1 the comparison below is false for each i, so all ten entries
    // must come out cleared.
    window.level_checked.fill(true);
    control().set_level(c.index);
    EXPECT_EQ(take_queued(engine()), Lines{c.line}) << "index " << c.index;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(window.level_checked[i], i == c.checked);
  }
}

// A value that is no number, "x", is expected to give the line of a stored 8, not the "skill 100
// 10" of a missing setting.
TEST_F(GameControlTest, NewGameQueuesTheSavedLevel) {
  struct Case {
    const char* stored;  // nullptr: no stored level
    const char* line;
  };
  for (const Case& c : {Case{nullptr, "skill 100 10"}, Case{"0", "skill 10 5"},
                        Case{"8", "skill 100 50"}, Case{"x", "skill 100 50"}}) {
    // The case without a stored level has to come first: once a later case has written the
    // setting, new_game would find it.
    if (c.stored) corvane::platform::write_setting("Corvane Chess", "Settings", "Level", c.stored);
    control().new_game();
    EXPECT_EQ(take_queued(engine()), (Lines{"new", c.line})) << (c.stored ? c.stored : "none");
  }
}

TEST_F(GameControlTest, NewGameResetsBoardAndRecord) {
  play_moves(control(), {"e4", "e5"});
  // Set by hand, since 1. e4 e5 does not end a game; otherwise the check that new_game clears the
  // flag would prove nothing.
  game().over = true;
  control().new_game();
  EXPECT_EQ(write_fen(game().position), kStandardStartFen);
  EXPECT_EQ(game().shown_ply, 0);
  EXPECT_EQ(game().stored_plies, 0);
  // Move rows are numbered from 1, so a size of one means that row 0 is left and both half-moves
  // are gone.
  EXPECT_EQ(game().record.size(), 1u);
  EXPECT_FALSE(game().over);
  EXPECT_EQ(window.marks, std::vector<std::string>{"clear and end drag"});
  EXPECT_EQ(window.calls.back(), "redraw_board");
}

// Stopping takes two steps. The force line goes out at once, but thinking() stays true until an
// answer arrives, so the second Stop thinking must be held back by something other than that flag.
TEST_F(GameControlTest, MoveNowThinksAndStopThinkingForcesOnce) {
  control().show_engine_idle();
  run_move_command(control(), GameCommand::kMoveNow, false);
  EXPECT_EQ(take_queued(engine()), (Lines{"sync", "go"}));
  EXPECT_TRUE(window.only_stop_thinking_offered());

  run_move_command(control(), GameCommand::kStopThinking, false);
  run_move_command(control(), GameCommand::kStopThinking, false);
  EXPECT_EQ(take_queued(engine()), Lines{"force"});
  EXPECT_TRUE(engine().thinking()) << "locked until the engine answers";
  EXPECT_EQ(window.commands, CommandState()) << "nothing offered until then";
}

TEST_F(GameControlTest, MoveNowInAMatedPositionDoesNothing) {
  play_moves(control(), {"f3", "e5", "g4", "Qh4"});
  control().show_engine_idle();
  // Emptying the queue drops what the four moves and the idle state put there, so the check below
  // sees what move_now adds. White is mated by 2... Qh4 and has no move to think about.
  take_queued(engine());
  control().move_now();
  EXPECT_TRUE(queued(engine()).empty());
  EXPECT_TRUE(window.navigation_offered());
}

TEST_F(GameControlTest, NewGameWhileThinkingSendsThePositionBeforeTheNextGo) {
  control().move_now();
  take_queued(engine());
  // The engine is still busy here, so new_game sends just force and marks the coming answer to be
  // dropped. As the engine never hears "new", the next move_now has to send the whole position
  // before go.
  control().new_game();
  EXPECT_EQ(take_queued(engine()), Lines{"force"}) << "no \"new\" to a thinking engine";
  EXPECT_TRUE(engine().dropping());

  control().move_now();  // as New Game as Black does
  EXPECT_EQ(take_queued(engine()), (Lines{"setboard " + std::string(kStandardStartFen), "white",
                                          "movenumber 0", "sync", "go"}));
}

// Stepping back changes the board but sends nothing; the position goes out with the next move_now.
// Four half-moves less two steps leaves ply 2, hence "moves e4 e5", White to move and "movenumber
// 2", which counts half-moves and not full moves.
TEST_F(GameControlTest, MoveNowAfterSteppingBackSendsTheShownPosition) {
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6"});
  control().show_engine_idle();
  take_queued(engine());
  run_move_command(control(), GameCommand::kBackOneMove, false);
  run_move_command(control(), GameCommand::kBackOneMove, false);
  EXPECT_TRUE(queued(engine()).empty()) << "an idle engine needs no force";
  run_move_command(control(), GameCommand::kMoveNow, false);
  EXPECT_EQ(take_queued(engine()),
            (Lines{"setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves e4 e5",
                   "white", "movenumber 2", "sync", "go"}));
  EXPECT_FALSE(engine().position_stale());

  // A new position while the engine thinks stops it, and its answer is dropped.
  control().stop_engine_for_new_position();
  EXPECT_EQ(take_queued(engine()), Lines{"force"});
  // The force line carries no position, so the engine's board stays out of date until a later
  // setboard, whereas the move_now above had cleared this flag.
  EXPECT_TRUE(engine().position_stale());
  EXPECT_TRUE(engine().dropping());
}

// The engine is told the moves that led to the shown position, so that it
// counts repetitions and the fifty moves across a step back or a load, and
// the start position as its text gives it.
TEST_F(GameControlTest, SetboardLineCarriesTheMovesUpToTheShownPosition) {
  constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  constexpr const char* kBlackCapturesEnPassant =
      "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3";
  constexpr const char* kRookEnding = "8/8/4k3/8/8/4K3/8/4R3 w - - 37 60";
  // The count in shown includes each half-move of the record up to the shown position, also a "-"
  // for White's absent first move and one that cannot be read.
  struct Case {
    const char* name;
    std::string start;
    std::vector<std::string> record;
    int shown;
    std::string line;
  };
  // An unreadable half-move cannot be passed on, so the setboard text starts from the position
  // behind it and lists just the moves that follow. In the rook ending, Kd3 and Zz9 take the
  // counters from "37 60" to "0 61": the turn passes and the move number advances, but the
  // fifty-move count restarts. A leading "-" is not sent as a move either; it shows as Black to
  // move in the text. Check signs are dropped, so Qe5+ goes out as Qe5, while the x of a capture
  // stays.
  const Case cases[] = {
      {"start", kStart, {"Nf3", "Nf6"}, 0, std::string("setboard ") + kStart},
      {"stepped back",
       kStart,
       {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3"},
       4,
       std::string("setboard ") + kStart + " moves Nf3 Nf6 Ng1 Ng8"},
      {"checks and captures in SAN",
       kStart,
       {"e4", "d5", "exd5", "Qxd5", "Nc3", "Qe5+"},
       6,
       std::string("setboard ") + kStart + " moves e4 d5 exd5 Qxd5 Nc3 Qe5"},
      {"Black's first move",
       kStart,
       {"-", "e5", "Nf3"},
       3,
       "setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1 moves e5 Nf3"},
      {"unreadable half-move",
       kStart,
       {"e4", "Zz9", "d4", "d5"},
       4,
       "setboard rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2 moves d4 d5"},
      {"set-up start keeps its counters",
       kRookEnding,
       {"Kd3", "Kd5"},
       2,
       std::string("setboard ") + kRookEnding + " moves Kd3 Kd5"},
      {"set-up start with Black to move keeps its en-passant square",
       kBlackCapturesEnPassant,
       {"-"},
       1,
       std::string("setboard ") + kBlackCapturesEnPassant},
      {"and the capture on it follows",
       kBlackCapturesEnPassant,
       {"-", "dxe3"},
       2,
       std::string("setboard ") + kBlackCapturesEnPassant + " moves dxe3"},
      {"after an unreadable half-move of a set-up start",
       kRookEnding,
       {"Kd3", "Zz9", "Re2"},
       3,
       "setboard 8/8/4k3/8/8/3K4/8/4R3 w - - 0 61 moves Re2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_position(game());
    game().start_fen = c.start;
    fill_record(game(), c.record);
    // The start text and the record must be in place before this call, as setboard_line is then
    // given the board it leaves in game().
    show_ply(control(), c.shown);
    EXPECT_EQ(setboard_line(game(), game().position), c.line);
  }

  // A position the record does not lead to goes alone.
  BoardPosition elsewhere{};
  // The game still holds the rook ending of the last case, so this board matches no point of its
  // record and no moves may be listed.
  read_fen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", elsewhere);
  EXPECT_EQ(setboard_line(game(), elsewhere), "setboard 4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
}

// A pasted position with Black to move and an en-passant capture: the
// engine must be told the square before it is told the capture.
TEST_F(GameControlTest, CaptureEnPassantFromAPastedPositionIsToldWithItsSquare) {
  constexpr const char* kPasted = "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3";
  PgnGame pasted;
  pasted.start_fen = kPasted;
  pasted.tags = {{"White", "Corvane Chess"}, {"Black", "You"}};
  show_pgn_game(control(), pasted, white_to_move_after(pasted));
  control().show_engine_idle();
  take_queued(engine());
  const auto capture = legal_move_of_text(game().position, "dxe3");
  ASSERT_TRUE(capture);
  ASSERT_TRUE(play_user_move(control(), *capture));
  // The setboard line holds the position before the capture, with e3 as its en-passant square, and
  // dxe3 follows as a move of its own. The move number is 1 although nothing has been played,
  // because White's absent half-move counts as a ply.
  EXPECT_EQ(take_queued(engine()),
            (Lines{"sync", std::string("setboard ") + kPasted, "black", "movenumber 1", "dxe3"}));
}

// The ply counters are 16-bit: the record holds kMaxRecordPlies half-moves
// and play stops there with a message, whoever is to move.
TEST_F(GameControlTest, PlayStopsWhenTheRecordIsFull) {
  struct Case {
    const char* name;
    int shown;  // of a record of kMaxRecordPlies half-moves
    // A plain function pointer, so the lambdas below cannot capture and get the game through their
    // argument.
    void (*play)(GameControl& control);
    bool played;
  };
  const Case cases[] = {
      {"the user's move", kMaxRecordPlies,
       [](GameControl& control) {
         play_user_move(control, *legal_move_of_text(control.game().position, "e4"));
       },
       false},
      {"Move now", kMaxRecordPlies, [](GameControl& control) { control.move_now(); }, false},
      {"the engine's move", kMaxRecordPlies,
       [](GameControl& control) {
         engine_thinks(control);
         // Removes the lines of the engine's start, so that the empty queue checked at the end
         // speaks for the refused move alone.
         take_queued(control.engine());
         // The answer must carry the full-move number of the shown ply: ply 4, for instance, gives
         // 4 / 2 + 1 = 3.
         const int number = control.game().shown_ply / 2 + 1;
         control.handle_engine_output("White(" + std::to_string(number) + "): e4 ");
       },
       false},
      {"the last half-move that fits", kMaxRecordPlies - 1,
       [](GameControl& control) {
         play_user_move(control, *legal_move_of_text(control.game().position, "e4"));
       },
       true},
  };
  // Repeated Nf3 is no playable game; the record just has to be full. The counters are therefore
  // set directly instead of stepping through the moves, and the board stays at the start position,
  // where e4 is legal in each case.
  const std::vector<std::string> full(kMaxRecordPlies, "Nf3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_position(game());
    fill_record(game(), full);
    game().shown_ply = static_cast<int16_t>(c.shown);
    game().stored_plies = static_cast<int16_t>(c.shown);
    control().show_engine_idle();
    take_queued(engine());
    window.calls.clear();
    c.play(control());
    EXPECT_EQ(game().shown_ply, c.played ? c.shown + 1 : c.shown);
    EXPECT_EQ(game().stored_plies, game().shown_ply);
    // A refused move must leave both counters alone and show one message; the half-move that
    // brings the record exactly to its limit passes without one.
    EXPECT_EQ(window.count("show_message"), c.played ? 0 : 1);
    if (!c.played) {
      EXPECT_EQ(window.calls.back(), std::string("show_message ") + kRecordFullMessage);
      EXPECT_TRUE(window.navigation_offered());
      EXPECT_EQ(queued(engine()), Lines{});
    }
  }
  // The argument is the length after the move, so the limit itself still fits.
  EXPECT_TRUE(fits_in_record(kMaxRecordPlies));
  EXPECT_FALSE(fits_in_record(kMaxRecordPlies + 1));
}

// A game shown by a load or a paste that has already ended on the board
// ends as if its last move had just been played.
TEST_F(GameControlTest, GameShownAtItsEndReportsIt) {
  struct Case {
    const char* name;
    void (*show)(GameControl& control);
    const char* message;  // "" for none
    const char* status;
  };
  // Being static, this lambda can be used inside the ones below without a capture. A capture would
  // stop them from converting to the function pointer in Case.
  static const auto paste = [](GameControl& control, const char* fen,
                               std::vector<std::string> moves) {
    PgnGame pasted;
    pasted.start_fen = fen;
    pasted.moves = std::move(moves);
    show_pgn_game(control, pasted, white_to_move_after(pasted));
  };
  const Case cases[] = {
      {"pasted mate",
       [](GameControl& control) {
         paste(control, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", {});
       },
       "Checkmate!", "Move: #"},
      {"pasted stalemate",
       [](GameControl& control) { paste(control, "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", {}); },
       "Stalemate!", "Move: -"},
      {"pasted game ending in mate",
       [](GameControl& control) {
         paste(control, kStandardStartFen.data(), {"f3", "e5", "g4", "Qh4#"});
       },
       "Checkmate!", "Move: Qh4#"},
      {"loaded game whose mate has no sign",
       [](GameControl& control) {
         // The file gives Qh4 without a mate sign, yet the status is expected to read Qh4#, so the
         // end has to be found from the board and not from the move text.
         load_game_file(control, "\tWhite(You)\tBlack\r\n1.\tf3\te5\r\n2.\tg4\tQh4\r\n");
       },
       "Checkmate!", "Move: Qh4#"},
      {"pasted position in play",
       [](GameControl& control) { paste(control, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", {}); }, "",
       "Move: none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_position(game());
    control().show_engine_idle();
    window.calls.clear();
    c.show(control());  // the load and paste paths report the end themselves
    // The first character of an empty message is the terminating zero, which makes the expected
    // count 0 and, further down, the game not over.
    EXPECT_EQ(window.count("show_message"), *c.message ? 1 : 0);
    if (*c.message) {
      EXPECT_EQ(window.calls.back(), std::string("show_message ") + c.message);
    }
    EXPECT_EQ(game().over, *c.message != 0);
    EXPECT_EQ(window.status_text, c.status);
    EXPECT_TRUE(window.navigation_offered());
  }
}

// A pondering choice made while the engine thinks is held back and goes out when the engine is
// next shown idle. Showing it idle once more must not repeat the line.
TEST_F(GameControlTest, PonderChangeWaitsForAnIdleEngine) {
  control().show_engine_idle();
  control().choose_pondering(true);
  EXPECT_EQ(take_queued(engine()), Lines{"ponder on"});

  control().move_now();
  take_queued(engine());
  control().choose_pondering(false);
  EXPECT_TRUE(queued(engine()).empty());
  control().show_engine_idle();
  EXPECT_EQ(take_queued(engine()), Lines{"ponder off"});
  control().show_engine_idle();
  EXPECT_TRUE(queued(engine()).empty()) << "sent once";
}

TEST_F(GameControlTest, CheckmateEndsTheGameWithAMessage) {
  control().move_now();
  // The engine is still thinking at this point, when just Stop thinking is offered, so the report
  // must also bring the navigation commands back.
  control().report_checkmate();
  EXPECT_TRUE(game().over);
  EXPECT_EQ(window.count("show_message Checkmate!"), 1);
  EXPECT_TRUE(window.navigation_offered());
}

}  // namespace
