// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's output lines: which move lines are played, which are dropped,
// the game-end phrases, and the command state they leave.
#include "game/engine_reactions.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/engine_player.h"
#include "game/game_control.h"
#include "game/hint.h"
#include "game/move_commit.h"
#include "game/navigation.h"
#include "game/pgn_record.h"
#include "notation/checked_move.h"
#include "notation/pgn_game.h"
#include "notation/position_text.h"
#include "tests/game/game_fixture.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

using EngineOutputTest = GameCoreTest;
using Lines = std::vector<std::string>;

constexpr const char* kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

enum class Outcome {
  kPlayed,
  kRefused,  // a move line that cannot be played: idle, position to be re-sent
  kIgnored,  // not a move line at all
};

struct MoveLineCase {
  const char* name;
  std::vector<std::string> before;  // moves played first
  const char* line;
  Outcome outcome;
  friend void PrintTo(const MoveLineCase& c, std::ostream* os) { *os << c.name; }
};

class MoveLine : public GameCoreTest, public ::testing::WithParamInterface<MoveLineCase> {};

TEST_P(MoveLine, IsPlayedOnlyWithTheDueNumber) {
  const MoveLineCase& c = GetParam();
  play_moves(control(), c.before);
  const int16_t ply = game().shown_ply;
  const std::string board = write_fen(game().position);
  engine_thinks(control());
  control().handle_engine_output(c.line);
  EXPECT_EQ(game().shown_ply, c.outcome == Outcome::kPlayed ? ply + 1 : ply);
  EXPECT_EQ(write_fen(game().position) == board, c.outcome != Outcome::kPlayed);
  EXPECT_EQ(window.navigation_offered(), c.outcome != Outcome::kIgnored);
  EXPECT_EQ(engine().position_stale(), c.outcome == Outcome::kRefused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveLine,
    ::testing::Values(
        MoveLineCase{"WhiteFirstMove", {}, "White(1): e4 \n", Outcome::kPlayed},
        MoveLineCase{"WrongNumber", {}, "White(2): e4 \n", Outcome::kRefused},
        MoveLineCase{"NoNumber", {"e4"}, "Black(): e5 ", Outcome::kRefused},
        MoveLineCase{"BlackAnswerKeepsNumber", {"e4"}, "Black(1): e5 ", Outcome::kPlayed},
        MoveLineCase{"BlanksBeforeNumber", {"e4"}, "Black( 1): e5 ", Outcome::kPlayed},
        MoveLineCase{"NoBlankAfterMove", {}, "White(1): e4", Outcome::kRefused},
        MoveLineCase{"NoMoveLine", {}, "White 1: e4 ", Outcome::kIgnored}),
    [](const auto& info) { return info.param.name; });

// After a refused line the engine is told the position before it plays again.
TEST_F(EngineOutputTest, WrongNumberIsFollowedByThePosition) {
  play_moves(control(), {"e4", "e5"});
  engine_thinks(control());
  control().handle_engine_output("White(7): Nf3 ");
  take_queued(engine());
  control().move_now();
  const std::vector<std::string> queued = take_queued(engine());
  ASSERT_FALSE(queued.empty());
  EXPECT_EQ(queued.front().rfind("setboard ", 0), 0u) << queued.front();
  EXPECT_EQ(queued.back(), "go");
}

TEST_F(EngineOutputTest, EngineMoveEntersRecordBoardAndMarks) {
  play_moves(control(), {"e4"});
  engine_thinks(control());
  control().handle_engine_output("Black(1): e5 ");
  EXPECT_EQ(game().record_cell(1, 2), "e5");
  EXPECT_EQ(write_fen(game().position),
            "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 1");
  EXPECT_EQ(window.marks, std::vector<std::string>{"engine e7e5 black"});
  EXPECT_EQ(window.count("animate_move keep"), 1);
  EXPECT_FALSE(engine().thinking());
}

TEST_F(EngineOutputTest, MoveThatIsNotLegalIsDropped) {
  play_moves(control(), {"e4"});
  for (const char* line : {"Black(1): e4 ", "Black(1): zz9 ", "Black(1): Ke7 ", "Black(1): O-O "}) {
    engine_thinks(control());
    control().handle_engine_output(line);
    EXPECT_EQ(game().shown_ply, 1) << line;
    EXPECT_EQ(write_fen(game().position), kAfterE4) << line;
    EXPECT_EQ(game().record_cell(1, 2), "") << line;
    EXPECT_TRUE(window.navigation_offered()) << line;
    EXPECT_TRUE(engine().position_stale()) << line;
  }
}

TEST_F(EngineOutputTest, CastlingIsRecordedAndMarked) {
  struct Case {
    const char* text;
    int markX;
  };
  for (const Case& c : {Case{"O-O", 7}, Case{"O-O-O", 3}}) {
    start_position(game());
    read_fen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", game().position);
    game().shown_ply = 1;
    game().stored_plies = 1;
    fill_record(game(), {"-"});
    engine_thinks(control());
    control().handle_engine_output(std::string("Black(1): ") + c.text + " ");
    EXPECT_EQ(window.marks.back().rfind("engine e8", 0), 0u) << c.text;
    EXPECT_EQ(game().record_cell(1, 2), c.text);
    EXPECT_EQ(game().position.at(c.markX, 1), kBlackKing) << c.text;
  }
}

TEST_F(EngineOutputTest, GameEndPhrasesShowTheirMessages) {
  control().handle_engine_output("1-0 {White mates}");
  EXPECT_EQ(window.count("show_message"), 1);
  EXPECT_EQ(window.calls.back(), "show_message Checkmate!");
  EXPECT_TRUE(game().over);

  window.calls.clear();
  control().handle_engine_output("1/2-1/2 {stalemate, I claim a draw}");
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"show_message Draw!", "show_message Stalemate!"}));

  // After the game's end no move line is played.
  play_moves(control(), {"e4"});
  game().over = true;
  engine_thinks(control());
  control().handle_engine_output("Black(1): e5 ");
  EXPECT_EQ(game().shown_ply, 1);
  EXPECT_TRUE(window.navigation_offered());
}

// The engine reports the end right after the move that ended it; when the
// program dropped that move line, the board shows another game.
struct DroppedMoveCase {
  const char* name;
  bool new_game;          // the move answers the "force" of a new game, else its number is wrong
  const char* move_line;  // the mate the engine played on its own board
  friend void PrintTo(const DroppedMoveCase& c, std::ostream* os) { *os << c.name; }
};

class EndReportAfterDroppedMove
    : public GameCoreTest,
      public ::testing::WithParamInterface<std::tuple<DroppedMoveCase, const char*>> {};

TEST_P(EndReportAfterDroppedMove, IsNotShownButALaterOneIs) {
  const auto& [c, end] = GetParam();
  play_moves(control(), {"f3", "e5", "g4"});
  control().move_now();
  if (c.new_game) control().new_game();
  control().handle_engine_output(c.move_line);
  control().handle_engine_output(end);
  EXPECT_EQ(window.count("show_message"), 0);
  EXPECT_FALSE(game().over);

  // An end report that follows no dropped move line, as after a user's move.
  control().handle_engine_output(end);
  EXPECT_EQ(window.count("show_message"), 1);
  EXPECT_TRUE(game().over);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndReportAfterDroppedMove,
    ::testing::Combine(::testing::Values(DroppedMoveCase{"AnswerToNewGame", true,
                                                         "Black(2): Qh4# "},
                                         DroppedMoveCase{"WrongNumber", false, "Black(7): Qh4# "}),
                       ::testing::Values("0-1 {Black mates}", "1/2-1/2 {stalemate}",
                                         "1/2-1/2 {50 move rule, I claim a draw}")),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index % 3);
    });

// The end reports of the game the engine played on: a new game, a load, a
// paste or a step during the slide of a mating move replaces what the board
// shows, and the end report that follows the mate is about the old game.
struct ReplacedGameCase {
  const char* name;
  void (*replace)(GameControl& control);
  friend void PrintTo(const ReplacedGameCase& c, std::ostream* os) { *os << c.name; }
};

const ReplacedGameCase kReplacements[] = {
    {"NewGame", [](GameControl& control) { control.new_game(); }},
    {"Load",
     [](GameControl& control) {
       load_game_file(control, "\tWhite(You)\tBlack\r\n1.\td4\td5\r\n");
     }},
    {"Paste",
     [](GameControl& control) {
       PgnGame pasted;
       pasted.start_fen = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
       show_pgn_game(control, pasted, white_to_move_after(pasted));
     }},
    {"StepBack",
     [](GameControl& control) { run_move_command(control, GameCommand::kBackOneMove, false); }},
};

const char* const kEndReports[] = {"0-1 {Black mates}", "1-0 {White mates}", "1/2-1/2 {stalemate}",
                                   "1/2-1/2 {3-fold repetition, I claim a draw}"};

class EndReportOfAReplacedGame
    : public GameCoreTest,
      public ::testing::WithParamInterface<std::tuple<bool, ReplacedGameCase, const char*>> {};

TEST_P(EndReportOfAReplacedGame, IsNotShown) {
  const auto& [engine_mates, c, end] = GetParam();
  if (engine_mates) {
    play_moves(control(), {"f3", "e5", "g4"});
    control().move_now();
    window.on_animate = [&] { c.replace(control()); };
    control().handle_engine_output("Black(2): Qh4# ");
    window.on_animate = nullptr;
  } else {
    play_moves(control(), {"e4", "f6", "d4", "g5"});
    const auto mate = legal_move_of_text(game().position, "Qh5");
    ASSERT_TRUE(mate);
    ASSERT_TRUE(play_user_move(control(), *mate));
    c.replace(control());  // during the board's slide of the user's move
  }
  ASSERT_TRUE(engine().dropping());
  const std::string board = write_fen(game().position);

  control().handle_engine_output(end);
  EXPECT_EQ(window.count("show_message"), 0);
  EXPECT_FALSE(game().over);
  EXPECT_EQ(write_fen(game().position), board);

  control().handle_engine_output("analyze complete");  // the answer to the "force"
  EXPECT_TRUE(window.navigation_offered());
  EXPECT_FALSE(engine().dropping());
}

INSTANTIATE_TEST_SUITE_P(Cases, EndReportOfAReplacedGame,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kReplacements),
                                            ::testing::ValuesIn(kEndReports)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "EngineMates"
                                                                      : "UserMates") +
                                  "_" + std::get<1>(info.param).name + "_" +
                                  std::to_string(info.index % std::size(kEndReports));
                         });

// The end's box is modal and stays up until the user closes it: the
// commands are back before it is shown, not only after it.
TEST_F(EngineOutputTest, EndBoxIsShownWithTheCommandsBack) {
  for (const char* end : kEndReports) {
    SCOPED_TRACE(end);
    start_position(game());
    game().over = false;
    control().move_now();
    ASSERT_TRUE(window.only_stop_thinking_offered());
    int boxes = 0;
    window.on_show_message = [&](const std::string&) {
      ++boxes;
      EXPECT_TRUE(window.navigation_offered());
    };
    control().handle_engine_output(end);
    window.on_show_message = nullptr;
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(game().over);
  }
}

// Hands the engine its queued lines until the one that starts with prefix
// has been delivered, as the input pump does one line per call.
void DeliverThrough(EnginePlayer& engine, const std::string& prefix) {
  while (!engine.command_queue().text().empty()) {
    const bool last = engine.command_queue().text().starts_with(prefix);
    engine.pump_input(0);
    if (last) return;
  }
  FAIL() << prefix << " was never queued";
}

// The engine refuses what the program told it, so its board is not the one
// shown: it is stopped, its answer to what it was asked is dropped, and it
// is told the position again before it plays; a refused position is also
// told to the user, once.
TEST_F(EngineOutputTest, RefusalStopsTheEngineUntilItIsToldThePositionAgain) {
  struct Case {
    const char* name;
    bool position_pending;  // the user's move goes after the position
    const char* refused;    // the line the refusal answers
    const char* refusal;
    const char* move_answer;  // the answer to the user's move after it, if another
    bool user_told;
  };
  const Case cases[] = {
      {"user's move", false, "e4", "Illegal move: e4", nullptr, false},
      {"position", true, "setboard ", "Error: illegal position", "Illegal move: e4", true},
      {"side to move", true, "white", "Error: illegal position", "Illegal move: e4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_position(game());
    window.calls.clear();
    control().show_engine_idle();
    if (c.position_pending) engine().mark_position_stale();
    take_queued(engine());
    const auto e4 = legal_move_of_text(game().position, "e4");
    ASSERT_TRUE(e4);
    ASSERT_TRUE(play_user_move(control(), *e4));
    DeliverThrough(engine(), c.refused);
    control().handle_engine_output(c.refusal);
    if (c.move_answer) {
      DeliverThrough(engine(), "e4");
      control().handle_engine_output(c.move_answer);
    }
    EXPECT_EQ(queued(engine()), Lines{"force"});
    EXPECT_EQ(window.count("show_message"), c.user_told ? 1 : 0);
    if (c.user_told) {
      EXPECT_EQ(window.calls.back(), std::string("show_message ") + kPositionRefusedMessage);
    }
    EXPECT_TRUE(engine().position_stale());

    control().handle_engine_output("analyze complete");  // the answer to "force"
    EXPECT_TRUE(window.navigation_offered());
    EXPECT_EQ(game().shown_ply, 1) << "the user's move stays played";
    take_queued(engine());
    control().move_now();
    EXPECT_EQ(queued(engine()).front().rfind("setboard ", 0), 0u);
  }
}

// An "Error: ..." that answers no line about the position, and the hint's
// own answers, change nothing of the engine's state.
TEST_F(EngineOutputTest, OtherErrorLinesAreNoRefusalOfThePosition) {
  control().move_now();
  DeliverThrough(engine(), "go");
  control().handle_engine_output("Error: unknown command");
  EXPECT_TRUE(queued(engine()).empty());
  EXPECT_TRUE(window.only_stop_thinking_offered());
  EXPECT_FALSE(engine().position_stale());
  EXPECT_EQ(window.count("show_message"), 0);

  control().handle_engine_output("White(1): e4 ");
  engine().set_library_found(true);
  engine().mark_position_stale();
  game().user_plays_white = false;
  ASSERT_TRUE(request_hint(control()));
  DeliverThrough(engine(), "hint");
  control().handle_engine_output("Error: no move to hint");
  EXPECT_EQ(window.calls.back(), "show_message No hint: there is no move to make.");
  EXPECT_TRUE(queued(engine()).empty());
}

// The engine says "Error: ..." also when a setting cannot be met in full;
// such a line right after the position was told is no refusal of it.
TEST_F(EngineOutputTest, SettingsShortfallAfterThePositionIsNoRefusalOfIt) {
  engine().mark_position_stale();
  control().move_now();
  DeliverThrough(engine(), "setboard ");
  take_queued(engine());
  control().handle_engine_output(
      "Error: the hash table has 8 MiB, not the 48 MiB asked for: no more can be had");
  EXPECT_TRUE(queued(engine()).empty());
  EXPECT_FALSE(engine().position_stale());
  EXPECT_TRUE(window.only_stop_thinking_offered());
  EXPECT_EQ(window.count("show_message"), 0);
}

TEST_F(EngineOutputTest, DrawOfferAndResignationStopTheEngine) {
  control().move_now();
  take_queued(engine());
  control().handle_engine_output("offer: I offer a draw");
  control().handle_engine_output("0-1 {White resigns}");
  EXPECT_EQ(take_queued(engine()), std::vector<std::string>{"force"});
  EXPECT_FALSE(game().over);
  EXPECT_EQ(window.count("show_message"), 0);
}

// The answer to the "force" of a new game is dropped; whether the engine is
// still thinking afterwards depends on whether a "go" followed the "force".
TEST_F(EngineOutputTest, AnswerToForceOfNewGameAsBlackIsDroppedThenTheGoIsPlayed) {
  for (const char* answer : {"Black(1): e5 ", "analyze complete"}) {
    SCOPED_TRACE(answer);
    start_position(game());
    game().user_plays_white = true;
    play_moves(control(), {"e4"});
    control().move_now();
    game().user_plays_white = false;
    control().new_game();
    control().move_now();
    control().handle_engine_output(answer);
    EXPECT_EQ(game().shown_ply, 0);
    EXPECT_EQ(write_fen(game().position), kStandardStartFen);
    EXPECT_TRUE(window.only_stop_thinking_offered()) << "the go is still to be answered";
    EXPECT_FALSE(engine().dropping());
    control().handle_engine_output("White(1): d4 ");
    EXPECT_EQ(game().record_cell(1, 1), "d4");
    EXPECT_TRUE(window.navigation_offered());
  }
}

TEST_F(EngineOutputTest, AnswerToForceOfLoadedGameAsBlackLeavesTheEngineIdle) {
  play_moves(control(), {"e4"});
  control().move_now();
  // Loading a game as Black: a new game, the record, forward to the end.
  game().user_plays_white = false;
  control().new_game();
  fill_record(game(), {"d4", "d5", "c4"});
  run_move_command(control(), GameCommand::kForwardToEnd, false);
  control().handle_engine_output("Black(1): e5 ");
  EXPECT_EQ(game().shown_ply, 3);
  EXPECT_TRUE(window.navigation_offered()) << "no go follows, so nothing may stay locked";
  EXPECT_FALSE(engine().thinking());
}

// The side is flipped before the animation: a new game started from inside
// it keeps White to move.
TEST_F(EngineOutputTest, NewGameDuringTheEngineMoveAnimationKeepsItsSide) {
  play_moves(control(), {"e4"});
  engine_thinks(control());
  window.on_animate = [this] { control().new_game(); };
  control().handle_engine_output("Black(1): e5 ");
  EXPECT_EQ(write_fen(game().position), kStandardStartFen);
  EXPECT_EQ(game().shown_ply, 0);
  EXPECT_EQ(game().stored_plies, 0);
  EXPECT_EQ(game().half_move_text(1), "");
}

// The engine ponders on the reply it expects; only the user's reply can
// come, so a ponder on the computer's own turn is ended.
TEST_F(EngineOutputTest, PonderingEndsWhenTheComputerIsToMoveAgain) {
  struct Case {
    const char* name;
    bool userPlaysWhite;
    bool ponderEnabled;
    Lines after;
  };
  const Case cases[] = {
      {"Move now for the user's side", true, true, Lines{"ponder off", "ponder on"}},
      {"ponder off", true, false, Lines{}},
      {"the computer's own move", false, true, Lines{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_position(game());
    game().user_plays_white = c.userPlaysWhite;
    engine().choose_ponder(c.ponderEnabled);
    control().show_engine_idle();
    control().move_now();
    take_queued(engine());
    control().handle_engine_output("White(1): e4 ");
    ASSERT_EQ(game().shown_ply, 1);
    EXPECT_EQ(take_queued(engine()), c.after);
  }
}

// A new game or a load chosen while the engine's move is animated replaces
// the game; the engine is then asked again or stopped, and the commands
// follow what it still owes rather than going idle after the animation.
TEST_F(EngineOutputTest, GameReplacedDuringTheEngineMoveAnimationKeepsTheCommandsLocked) {
  struct Case {
    const char* name;
    std::function<void()> replace;
    bool engineOwesMove;  // a "go" followed the "force"
  };
  const Case cases[] = {
      {"new game as White", [this] { control().new_game(); }, false},
      {"new game as Black",
       [this] {
         game().user_plays_white = false;
         control().new_game();
         control().move_now();
       },
       true},
      {"load",
       [this] {
         control().new_game();
         fill_record(game(), {"d4", "d5", "c4"});
         run_move_command(control(), GameCommand::kForwardToEnd, false);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_position(game());
    play_moves(control(), {"e4"});
    engine_thinks(control());
    take_queued(engine());
    window.on_animate = c.replace;
    control().handle_engine_output("Black(1): e5 ");
    window.on_animate = nullptr;
    EXPECT_TRUE(engine().thinking());
    EXPECT_FALSE(window.navigation_offered());
    EXPECT_EQ(queued(engine()).front(), "force");

    control().handle_engine_output("analyze complete");  // the engine's answer to "force"
    EXPECT_EQ(engine().thinking(), c.engineOwesMove);
    EXPECT_EQ(window.only_stop_thinking_offered(), c.engineOwesMove);
    EXPECT_EQ(window.navigation_offered(), !c.engineOwesMove);
  }
}

// "Stop thinking" during the animation is answered by "analyze complete".
TEST_F(EngineOutputTest, StopThinkingDuringTheEngineMoveAnimationWaitsForItsAnswer) {
  play_moves(control(), {"e4"});
  engine_thinks(control());
  take_queued(engine());
  window.on_animate = [this] { run_move_command(control(), GameCommand::kStopThinking, false); };
  control().handle_engine_output("Black(1): e5 ");
  EXPECT_EQ(take_queued(engine()), std::vector<std::string>{"force"});
  EXPECT_FALSE(window.navigation_offered());
  control().handle_engine_output("analyze complete");
  EXPECT_TRUE(window.navigation_offered());
}

}  // namespace
