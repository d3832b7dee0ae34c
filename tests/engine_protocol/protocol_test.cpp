// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's text protocol, line by line, through the library's real
// exports with the callbacks installed as the window program installs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "address_space_limit.h"
#include "engine/protocol/engine_game.h"
#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"
#include "engine_driver.h"
#include "engine_loop_test.h"

namespace corvane::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

class ProtocolTest : public EngineLoopTest {
 protected:
  // A search for the engine's move that only "force" ends, running once this returns.
  void start_minute_long_search() {
    play({"skill 100 600"});
    engine.send("sync");
    engine.send("go");
    engine.wait_until_polling();
  }
  // "force", and all that happened until the engine was idle again.
  std::vector<EngineEvent> force_until_idle() {
    engine.send("force");
    engine.run_until_idle();
    return take_events();
  }

  // The user's move, and the engine's one line in answer to it, checked.
  void expect_answer_to_user_move(EngineGame& referee) {
    engine.send("sync");
    engine.send(user_move(referee));
    engine.wait_for_output_count(1);
    expect_one_engine_move(take_output(), referee);
  }
  void expect_one_engine_move(const std::vector<std::string>& out, EngineGame& referee) {
    ASSERT_EQ(out.size(), 1u);
    expect_engine_move(out[0], referee);
  }

  // Checks a move line as the window program reads it (side, move number
  // ply / 2 + 1) and plays its move on the referee's board.
  void expect_engine_move(const std::string& line, EngineGame& referee) {
    MoveLineParts parts;
    ASSERT_TRUE(parse_move_line(line, parts)) << "not a move line: " << line;
    const Color mover = referee.position().side_to_move();
    EXPECT_EQ(parts.side, mover == kWhite ? "White" : "Black") << line;
    EXPECT_EQ(parts.number, referee.ply() / 2 + 1) << line;
    const Move m = move_from_san(referee.position(), parts.san);
    ASSERT_TRUE(m) << "not a legal move: " << line;
    EXPECT_EQ(move_to_san(referee.position(), m), parts.san) << "not SAN as written: " << line;
    referee.play(m);
  }

  // Plays the referee's first legal move as the user's and returns its SAN.
  std::string user_move(EngineGame& referee) {
    const Move m = MoveList<kLegal>(referee.position()).begin()->move;
    const std::string san = move_to_san(referee.position(), m);
    referee.play(m);
    return san;
  }
};

std::vector<std::string> lines_in(const std::vector<EngineEvent>& events) {
  std::vector<std::string> lines;
  for (const EngineEvent& e : events)
    if (e.kind == EngineEvent::kOutput) lines.push_back(e.line);
  return lines;
}

// The events between the delivery of line `from` and the next output.
std::vector<EngineEvent> events_until_output(const std::vector<EngineEvent>& events,
                                             const std::string& from) {
  auto begin = std::find_if(events.begin(), events.end(), [&](const EngineEvent& e) {
    return e.kind == EngineEvent::kDelivered && e.line == from;
  });
  auto end = std::find_if(begin, events.end(),
                          [](const EngineEvent& e) { return e.kind == EngineEvent::kOutput; });
  return {begin, end};
}

bool is_wait(const EngineEvent& e) { return e.kind == EngineEvent::kWait; }

TEST_F(ProtocolTest, StartUpLinesPrintNothing) {
  EXPECT_THAT(
      play({"ponder on", "mt = 2", "hash=48M", "hashp=8M", "computer", "new", "skill 100 1"}),
      IsEmpty());
}

TEST_F(ProtocolTest, TablesWhoseMemoryCannotBeHadAreSmallerAndSaySo) {
  if (!AddressSpaceLimit::kWorks) GTEST_SKIP() << "no address-space limit under the sanitizers";
  // Room for a few hundred MiB more: neither 16 GiB of hash table nor two
  // pawn tables of 1 GiB fit.
  constexpr size_t kRoom = size_t(512) << 20;
  const struct {
    std::initializer_list<std::string> lines;
    const char* shortfall;  // the one line given out
  } cases[] = {
      {{"hash=16384M"},
       "Error: the hash table has [1-9][0-9]* MiB, not the 16384 MiB asked for: no more can be "
       "had"},
      {{"mt = 2", "hashp=1024M"},
       "Error: the pawn tables have [1-9][0-9]* MiB each, not the 1024 MiB asked for: no more "
       "can be had"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> out;
    {
      AddressSpaceLimit limit(kRoom);
      out = play(c.lines);
    }
    ASSERT_EQ(out.size(), 1u) << testing::PrintToString(out);
    EXPECT_THAT(out[0], testing::MatchesRegex(c.shortfall));
    // The engine plays on with what it has.
    EngineGame referee;
    expect_one_engine_move(play({"sync", "go"}), referee);
    play({"new"});
  }
}

TEST_F(ProtocolTest, AnswersEachUserMoveWithOneMoveLine) {
  EngineGame referee;
  for (int move = 1; move <= 4; ++move) {
    const std::string user = user_move(referee);
    const std::vector<std::string> out = play({"sync", user});
    ASSERT_EQ(out.size(), 1u) << "after " << user;
    expect_engine_move(out[0], referee);
  }
}

TEST_F(ProtocolTest, GoPlaysTheSideToMoveEachTime) {
  EngineGame referee;
  for (int ply = 0; ply < 3; ++ply) {
    const std::vector<std::string> out = play({"sync", "go"});
    ASSERT_EQ(out.size(), 1u);
    expect_engine_move(out[0], referee);
  }
}

TEST_F(ProtocolTest, ForceMidSearchIsAnsweredOnceAndStopsPlaying) {
  EngineGame referee;
  start_minute_long_search();
  const std::vector<EngineEvent> events = force_until_idle();
  ASSERT_NO_FATAL_FAILURE(expect_one_engine_move(lines_in(events), referee));
  // While it searched the engine never let the program sleep.
  EXPECT_THAT(events_until_output(events, "go"),
              testing::Not(testing::Contains(testing::Truly(is_wait))));

  // In force mode the engine plays neither side.
  EXPECT_THAT(play({user_move(referee)}), IsEmpty());
  EXPECT_THAT(play({user_move(referee)}), IsEmpty());
}

TEST_F(ProtocolTest, SettingsDuringASearchNeitherStopNorBlockIt) {
  // Threads and tables change only between searches; were they applied at
  // once, the loop would wait for the minute-long search and "force" would
  // find it finished.
  EngineGame referee;
  start_minute_long_search();
  for (const char* line : {"mt = 2", "hash=16M", "hashp=4M", "skill 50 1", "ponder off"})
    engine.send(line);
  engine.wait_until_polling();
  expect_one_engine_move(lines_in(force_until_idle()), referee);
}

TEST_F(ProtocolTest, ForceWhileIdleOrPonderingAnswersAnalyzeComplete) {
  EXPECT_THAT(play({"force"}), ElementsAre("analyze complete"));

  EngineGame referee;
  play({"new", "ponder on"});
  engine.send("sync");
  engine.send(user_move(referee));
  MoveLineParts parts;
  engine.wait_for_output([&](const std::string& l) { return parse_move_line(l, parts); });
  const std::vector<EngineEvent> events = force_until_idle();
  const std::vector<std::string> out = lines_in(events);
  ASSERT_EQ(out.size(), 2u);
  expect_engine_move(out[0], referee);
  EXPECT_EQ(out[1], "analyze complete");
  // After its move it pondered: it went on polling instead of sleeping.
  auto after_move = std::find_if(events.begin(), events.end(), [](const EngineEvent& e) {
    return e.kind == EngineEvent::kOutput;
  });
  auto next_input = std::find_if(after_move, events.end(), [](const EngineEvent& e) {
    return e.kind == EngineEvent::kPoll || e.kind == EngineEvent::kWait;
  });
  ASSERT_NE(next_input, events.end());
  EXPECT_EQ(next_input->kind, EngineEvent::kPoll);
}

TEST_F(ProtocolTest, PonderingAnswersEveryUserMoveOnce) {
  // Hits and misses alike: each user move gets one move line, numbered as
  // the program expects, and pondering itself prints nothing.
  EngineGame referee;
  play({"ponder on"});
  for (int move = 1; move <= 5; ++move)
    ASSERT_NO_FATAL_FAILURE(expect_answer_to_user_move(referee));
  EXPECT_THAT(play({"force"}), ElementsAre("analyze complete"));
}

TEST_F(ProtocolTest, SetboardSideAndMoveNumberReplaceTheGame) {
  // After stepping back: 1. e4 e5 2. Nf3, Black to move, half-move count 3.
  EngineGame referee;
  ASSERT_TRUE(referee.set_fen("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 1"));
  referee.set_ply(3);
  std::vector<std::string> out =
      play({"setboard " + referee.start_fen(), "black", "movenumber 3", "sync", "go"});
  ASSERT_EQ(out.size(), 1u);
  expect_engine_move(out[0], referee);

  // The same with the user's move: White to move at half-move 4.
  const std::string fen = referee.position().fen();
  out = play({"setboard " + fen, "white", "movenumber 4", "sync", user_move(referee)});
  ASSERT_EQ(out.size(), 1u);
  expect_engine_move(out[0], referee);
}

TEST_F(ProtocolTest, EngineMateIsReportedOnceAfterItsMoveLine) {
  struct Case {
    const char* fen;
    const char* move_line;
    const char* end;
  };
  for (const Case& c :
       {Case{"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "White(1): Ra8# ", "1-0 {White mates}"},
        Case{"r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 7", "Black(7): Ra1# ", "0-1 {Black mates}"}}) {
    play({"new", "ponder on", std::string("setboard ") + c.fen});
    engine.send("sync");
    engine.send("go");
    engine.run_until_idle();  // no pondering after the game's end
    const std::vector<std::string> out = take_output();
    EXPECT_THAT(out, ElementsAre(c.move_line, c.end)) << c.fen;
    EXPECT_THAT(play({"go"}), ElementsAre("analyze complete")) << c.fen;
  }
}

TEST_F(ProtocolTest, GoWithNoGameLeftAnswersAnalyzeComplete) {
  // Mated, stalemated, and a game the opponent has just won.
  EXPECT_THAT(play({"setboard R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "go"}),
              ElementsAre("analyze complete"));
  EXPECT_THAT(play({"setboard 7k/5Q2/8/8/8/8/8/K7 b - - 0 1", "go"}),
              ElementsAre("analyze complete"));
  EXPECT_THAT(play({"new", "force", "f3", "e5", "g4", "Qh4#"}),
              ElementsAre("analyze complete", "0-1 {Black mates}"));
  EXPECT_THAT(play({"sync", "go"}), ElementsAre("analyze complete"));
  // The game stays over: no more moves, until "new".
  EXPECT_THAT(play({"a3"}), ElementsAre("Illegal move: a3"));
  EXPECT_EQ(play({"new", "sync", "e4"}).size(), 1u);
}

TEST_F(ProtocolTest, OpponentsStalemateIsReportedWithoutAnAnswer) {
  EXPECT_THAT(play({"setboard 7k/8/6Q1/8/8/8/8/K7 w - - 0 1", "sync", "Qf7"}),
              ElementsAre("1/2-1/2 {stalemate}"));
}

TEST_F(ProtocolTest, ThreefoldRepetitionCountsFromNewOrSetboard) {
  const std::initializer_list<std::string> round_trip = {"Nf3", "Nf6", "Ng1", "Ng8"};
  play({"force"});
  EXPECT_THAT(play(round_trip), IsEmpty());  // the start position twice
  EXPECT_THAT(play({"Nf3", "Nf6", "Ng1"}), IsEmpty());
  EXPECT_THAT(play({"Ng8"}), ElementsAre("1/2-1/2 {Draw by repetition, I claim a draw}"));

  // A position seen before "setboard" does not count after it.
  play({"new", "force"});
  play(round_trip);
  play({std::string("setboard ") + kStartFen});
  EXPECT_THAT(play(round_trip), IsEmpty());
  EXPECT_THAT(play(round_trip), ElementsAre("1/2-1/2 {Draw by repetition, I claim a draw}"));
}

// The moves after "setboard FEN moves" are the game's history: a step back
// or a load keeps counting repetitions and the fifty moves across it.
TEST_F(ProtocolTest, SetboardMovesCarryTheHistory) {
  struct Case {
    const char* name;
    std::string setboard;
    std::initializer_list<std::string> then;
    const char* end;
  };
  const Case cases[] = {
      {"third repetition",
       std::string("setboard ") + kStartFen + " moves Nf3 Nf6 Ng1 Ng8 Nf3 Nf6",
       {"Ng1", "Ng8"},
       "1/2-1/2 {Draw by repetition, I claim a draw}"},
      {"fiftieth move",
       "setboard 4k3/8/8/8/8/8/8/R3K3 w - - 96 60 moves Ra2 Kd8",
       {"Ra1", "Ke8"},
       "1/2-1/2 {Draw by fifty-move rule, I claim a draw}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play({"new", "force"});
    EXPECT_THAT(play({c.setboard}), IsEmpty());
    std::vector<std::string> out = play(c.then);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), c.end);
  }
}

// The moves do not number the engine's move lines: the FEN does, and then
// "movenumber"; an illegal move leaves the game as it was.
TEST_F(ProtocolTest, SetboardMovesKeepTheNumberAndAreAllOrNothing) {
  std::vector<std::string> out =
      play({std::string("setboard ") + kStartFen + " moves e4 e5", "sync", "go"});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rfind("White(1): ", 0), 0u) << out[0];

  play({"new"});
  EXPECT_THAT(play({"setboard 4k3/8/8/8/8/8/8/R3K3 w - - 0 1 moves Ra2 Ra2"}),
              ElementsAre(testing::StartsWith("Error: ")));
  EngineGame start;
  out = play({"sync", user_move(start)});
  ASSERT_EQ(out.size(), 1u);
  expect_engine_move(out[0], start);
}

TEST_F(ProtocolTest, DrawByTheEnginesOwnMoveIsReportedAfterItsMoveLine) {
  struct Case {
    const char* fen;
    const char* move_line;  // "" where any move will do
    const char* end;
  };
  for (const Case& c : {// In check with one legal move, which leaves two bare kings.
                        Case{"4k3/8/8/8/8/8/1q6/K7 w - - 0 1", "White(1): Kxb2 ",
                             "1/2-1/2 {Draw by insufficient material, I claim a draw}"},
                        // Every move is quiet and the hundredth half-move, none mates.
                        Case{"k7/8/8/8/8/8/8/K6R w - - 99 80", "",
                             "1/2-1/2 {Draw by fifty-move rule, I claim a draw}"}}) {
    const std::vector<std::string> out =
        play({"new", "ponder on", std::string("setboard ") + c.fen, "sync", "go"});
    ASSERT_EQ(out.size(), 2u) << c.fen;
    MoveLineParts parts;
    EXPECT_TRUE(parse_move_line(out[0], parts)) << out[0];
    if (*c.move_line != '\0') {
      EXPECT_EQ(out[0], c.move_line);
    } else {
      EXPECT_EQ(parts.number, 80);
    }
    EXPECT_EQ(out[1], c.end);
  }
}

struct EndCase {
  const char* name;
  const char* fen;
  const char* move;
  const char* report;  // "" when the game goes on
};

class GameEndTest : public ProtocolTest, public testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTest, ReportsTheEndOnce) {
  const EndCase& c = GetParam();
  play({"force", std::string("setboard ") + c.fen});
  const std::vector<std::string> out = play({c.move});
  if (*c.report == '\0') {
    EXPECT_THAT(out, IsEmpty());
  } else {
    EXPECT_THAT(out, ElementsAre(c.report));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GameEndTest,
    testing::Values(
        EndCase{"FiftyMovesByAQuietMove", "4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80", "Ra2",
                "1/2-1/2 {Draw by fifty-move rule, I claim a draw}"},
        EndCase{"PawnMoveResetsTheCount", "4k3/8/8/8/8/8/4P3/R3K3 w - - 99 80", "e3", ""},
        EndCase{"NinetyNineHalfMovesAreNotYetADraw", "4k3/8/8/8/8/8/4P3/R3K3 w - - 98 80", "Ra2",
                ""},
        EndCase{"MateOnTheHundredthHalfMoveIsMate", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 99 80", "Ra8#",
                "1-0 {White mates}"},
        EndCase{"KingAgainstKing", "4k3/8/8/8/8/8/3b4/4K3 w - - 0 1", "Kxd2",
                "1/2-1/2 {Draw by insufficient material, I claim a draw}"},
        EndCase{"LoneBishop", "4k3/8/8/8/8/8/3n4/3BK3 w - - 0 1", "Kxd2",
                "1/2-1/2 {Draw by insufficient material, I claim a draw}"},
        EndCase{"LoneKnight", "4k3/8/8/8/8/8/3r4/3NK3 w - - 0 1", "Kxd2",
                "1/2-1/2 {Draw by insufficient material, I claim a draw}"},
        EndCase{"BishopsOnOneColour", "4kb2/8/8/8/8/8/3r4/2B1K3 w - - 0 1", "Kxd2",
                "1/2-1/2 {Draw by insufficient material, I claim a draw}"},
        EndCase{"BishopsOnBothColours", "2b1k3/8/8/8/8/8/3r4/2B1K3 w - - 0 1", "Kxd2", ""},
        EndCase{"KnightAgainstKnight", "4kn2/8/8/8/8/8/3r4/3NK3 w - - 0 1", "Kxd2", ""},
        EndCase{"PawnLeft", "4k3/8/8/8/8/8/3rP3/4K3 w - - 0 1", "Kxd2", ""}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, IllegalAndMalformedLinesChangeNothing) {
  // The engine plays Black after "new"; none of these may move a piece.
  struct Case {
    const char* line;
    const char* answer;
  };
  for (const Case& c :
       {Case{"e5", "Illegal move: e5"}, Case{"e2e5", "Illegal move: e2e5"},
        Case{"O-O", "Illegal move: O-O"}, Case{"Nbd2", "Illegal move: Nbd2"},
        Case{"hello", "Error: unknown command"}, Case{"White(1): e4 ", "Error: unknown command"},
        Case{"skill", "Error: unknown command"},
        Case{"setboard 8/8/8 w - -", "Error: illegal position"},
        Case{"setboard 8/8/8/8/8/8/8/8 w - - 0 1", "Error: illegal position"},
        Case{"setboard R3k3/8/8/8/8/8/8/4K3 w - - 0 1", "Error: illegal position"}})
    EXPECT_THAT(play({c.line}), ElementsAre(c.answer)) << c.line;
  // Still the start position with White to move, answered as Black.
  EngineGame referee;
  const std::vector<std::string> out = play({"sync", user_move(referee)});
  ASSERT_EQ(out.size(), 1u);
  expect_engine_move(out[0], referee);
}

TEST_F(ProtocolTest, TakesEveryAcceptedFormOfTheUsersMove) {
  for (const char* move : {"e4", "e2e4", "e2-e4"}) {
    EngineGame referee;
    referee.play(move_from_san(referee.position(), "e4"));
    const std::vector<std::string> out = play({"new", "sync", move});
    ASSERT_EQ(out.size(), 1u) << move;
    expect_engine_move(out[0], referee);
  }
  play({"force"});
  EXPECT_THAT(play({"setboard 4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1"}), IsEmpty());
  EXPECT_THAT(play({"setboard 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8q"}), IsEmpty());
  EXPECT_THAT(play({"Kd7"}), IsEmpty());
  EXPECT_THAT(play({"Qb7+"}), IsEmpty());
}

TEST_F(ProtocolTest, SearchKeepsToHalfASecondAtTimeFive) {
  // A bound ten times the allowance, so that a loaded machine cannot fail
  // it; the exact overrun is measured by the protocol stress bench.
  play({"skill 100 5"});
  engine.send("sync");
  engine.send("go");
  engine.run_until_idle();
  const std::vector<EngineEvent> events = take_events();
  const std::vector<EngineEvent> search = events_until_output(events, "go");
  ASSERT_FALSE(search.empty());
  const auto line = std::find_if(events.begin(), events.end(), [](const EngineEvent& e) {
    return e.kind == EngineEvent::kOutput;
  });
  ASSERT_NE(line, events.end());
  EXPECT_LT(line->at - search.front().at, std::chrono::seconds(5));
  EXPECT_THAT(search, testing::Not(testing::Contains(testing::Truly(is_wait))));
}

// "clock W B I": the clocks that time the engine's next search for a move of its own.

// The time from the delivery of line `from` to the next line given out;
// an hour when either is missing.
std::chrono::steady_clock::duration time_to_answer(const std::vector<EngineEvent>& events,
                                                   const std::string& from) {
  const auto sent = std::find_if(events.begin(), events.end(), [&](const EngineEvent& e) {
    return e.kind == EngineEvent::kDelivered && e.line == from;
  });
  const auto answer = std::find_if(
      sent, events.end(), [](const EngineEvent& e) { return e.kind == EngineEvent::kOutput; });
  if (answer == events.end()) return std::chrono::hours(1);
  return answer->at - sent->at;
}

TEST_F(ProtocolTest, ClockTimesOnlyTheNextSearchForTheEnginesOwnMove) {
  EngineGame referee;
  play({"skill 100 1"});  // a tenth of a second a move
  // A malformed line is unknown and changes nothing: the next search keeps to T.
  for (const char* line : {"clock 3600000 3600000", "clock 3600000 3600000 -1",
                           "clock 86400001 3600000 0", "clock 1h 1h 0"})
    EXPECT_THAT(play({line}), ElementsAre("Error: unknown command")) << line;
  // An hour on each clock, told before a hint and a "go": the hint is
  // searched for T and leaves the clock to the "go".
  engine.send("clock 3600000 3600000 0");
  const std::vector<std::string> hint = play({"hint"});
  ASSERT_EQ(hint.size(), 1u);
  EXPECT_EQ(hint[0].rfind("Hint: ", 0), 0u) << hint[0];
  engine.send("sync");
  engine.send("go");
  engine.wait_until_polling();
  // A search timed by T would have answered many times over by now; one on
  // an hour's clock plans minutes.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_THAT(take_output(), IsEmpty());
  std::vector<std::string> out = lines_in(force_until_idle());
  ASSERT_NO_FATAL_FAILURE(expect_one_engine_move(out, referee));
  // The clock was for that search only: the next is timed by T again, and
  // answers by itself.
  out = play({"sync", "go"});
  ASSERT_NO_FATAL_FAILURE(expect_one_engine_move(out, referee));
}

TEST_F(ProtocolTest, AnswerToTheUsersMoveKeepsToTheEnginesOwnClock) {
  // A minute a move by T; the engine plays Black, whose clock has a second
  // left (White's hour is not the engine's).
  EngineGame referee;
  play({"skill 100 600"});
  const std::string move = user_move(referee);
  engine.send("clock 3600000 1000 0");
  engine.send("sync");
  engine.send(move);
  engine.run_until_idle();
  const std::vector<EngineEvent> events = take_events();
  ASSERT_NO_FATAL_FAILURE(expect_one_engine_move(lines_in(events), referee));
  // Within its second, or it would have lost on time.
  EXPECT_LT(time_to_answer(events, move), std::chrono::seconds(1));
}

// "hint": the side to move's best move at the level's time, not played.

// Checks a hint line: a legal move of the referee's side to move, in SAN.
void expect_hint(const std::string& line, EngineGame& referee) {
  const std::string prefix = "Hint: ";
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << "not a hint line: " << line;
  const std::string san = line.substr(prefix.size());
  const Move m = move_from_san(referee.position(), san);
  ASSERT_TRUE(m) << "not a legal move: " << line;
  EXPECT_EQ(move_to_san(referee.position(), m), san) << "not SAN as written: " << line;
}

TEST_F(ProtocolTest, HintNamesTheBestMoveEvenAtTheWeakestLevelAndPlaysNothing) {
  // Only Kf7 mates in two; the weakest level searches one move deep and
  // picks among its best six, so it would rarely name it three times.
  const std::string setboard = "setboard 7k/8/5K2/8/8/8/8/6R1 w - - 0 1";
  play({"skill 1 3"});
  for (int i = 0; i < 3; ++i) EXPECT_THAT(play({setboard, "hint"}), ElementsAre("Hint: Kf7"));
  // The position is as it was: White is still to move. The hint is awaited
  // first, since a line that arrives during its search cuts it short.
  EXPECT_THAT(play({"skill 100 3", "hint"}), ElementsAre("Hint: Kf7"));
  EXPECT_THAT(play({"sync", "go"}), ElementsAre("White(1): Kf7 "));
}

TEST_F(ProtocolTest, HintKeepsTheSideTheEnginePlays) {
  EngineGame referee;
  const std::vector<std::string> hint = play({"hint"});
  ASSERT_EQ(hint.size(), 1u);
  expect_hint(hint[0], referee);
  // The engine still plays Black and answers the user's move once.
  const std::vector<std::string> out = play({"sync", user_move(referee)});
  ASSERT_EQ(out.size(), 1u);
  expect_engine_move(out[0], referee);
}

TEST_F(ProtocolTest, HintWithNoMoveToHintIsAnError) {
  EXPECT_THAT(play({"setboard 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "hint"}),
              ElementsAre("Error: no move to hint"));  // stalemate
  EXPECT_THAT(play({"setboard 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", "Ra8", "hint"}),
              ElementsAre("1-0 {White mates}", "Error: no move to hint"));
}

TEST_F(ProtocolTest, HintWhileThinkingIsRefused) {
  EngineGame referee;
  start_minute_long_search();
  engine.send("hint");
  engine.wait_for_output([](const std::string& l) { return l == "Error: busy thinking"; });
  const std::vector<std::string> out = lines_in(force_until_idle());
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], "Error: busy thinking");
  expect_engine_move(out[1], referee);
}

TEST_F(ProtocolTest, AnyLineDuringAHintSearchIsAnsweredAfterTheHint) {
  // A minute-long hint search: each line ends it at once with the move found
  // so far, and then means what it always means.
  EngineGame referee;
  play({"skill 100 600"});
  for (const char* line : {"force", "go"}) {
    engine.send("hint");
    engine.wait_until_polling();
    engine.send("hint");  // answered by the running search
    engine.send(line);
    if (std::string(line) == "go") {
      engine.wait_until_polling();
      engine.send("force");
    }
    engine.run_until_idle();
    const std::vector<std::string> out = take_output();
    ASSERT_EQ(out.size(), 2u) << line;
    expect_hint(out[0], referee);
    if (std::string(line) == "force")
      EXPECT_EQ(out[1], "analyze complete");
    else
      expect_engine_move(out[1], referee);
  }
}

TEST_F(ProtocolTest, HintWhilePonderingAnswersAndPondersOn) {
  EngineGame referee;
  play({"ponder on"});
  engine.send("sync");
  engine.send(user_move(referee));
  MoveLineParts parts;
  engine.wait_for_output([&](const std::string& l) { return parse_move_line(l, parts); });
  expect_engine_move(take_output()[0], referee);

  engine.send("hint");
  engine.wait_for_output_count(1);
  const std::vector<std::string> hint = take_output();
  ASSERT_EQ(hint.size(), 1u);
  expect_hint(hint[0], referee);
  engine.wait_until_polling();  // pondering again, not asleep
  engine.clear_events();

  // Pondering goes on after each user move, so the engine never idles.
  ASSERT_NO_FATAL_FAILURE(expect_answer_to_user_move(referee));
  EXPECT_THAT(play({"force"}), ElementsAre("analyze complete"));
}

}  // namespace
}  // namespace corvane::engine
