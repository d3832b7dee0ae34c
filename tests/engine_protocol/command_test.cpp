// SPDX-License-Identifier: GPL-3.0-or-later
// Every form of every protocol line, read into a command.
#include <gtest/gtest.h>

#include "engine/protocol/protocol_command.h"

namespace corvane::engine {
namespace {

// Feeds single protocol lines to parse_command and compares the returned command field by field,
// with no engine running. The first table covers lines whose result fits a kind, two numbers and a
// text. Clock, setboard with moves, and analyze have tests of their own because they also fill
// third, moves or analysis. The rows also settle how a number out of range is treated: some
// commands pull it to the nearest bound, others turn the whole line into kUnknown.
struct CommandCase {
  const char* line;
  CommandKind kind;
  // A row that leaves these out still checks them: the command must then carry 0, 0 and an empty
  // text. So "skill a b" has to be unknown and also leave no half-read numbers behind.
  int first = 0;
  int second = 0;
  const char* text = "";
};

class ParseCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(ParseCommandTest, ReadsLine) {
  const CommandCase& c = GetParam();
  const Command command = parse_command(c.line);
  // The cases have no names of their own and gtest only numbers them, so each check prints its
  // line.
  EXPECT_EQ(command.kind, c.kind) << c.line;
  EXPECT_EQ(command.first, c.first) << c.line;
  EXPECT_EQ(command.second, c.second) << c.line;
  EXPECT_EQ(command.text, c.text) << c.line;
}

using K = CommandKind;
// Skill, thread and hash numbers are clamped: "skill 150 99999" gives 100 and 36000, and "mt = 0"
// gives 1. "movenumber -1" is refused instead. A skill line without its second number yields -1,
// which no clamped value can equal. Hash sizes come out in megabytes, also when no unit is given:
// 4096K is 4, 1G is 1024, and 512K, less than one, still gives 1. "hashp" and "mtx" guard against
// matching just the start of a word.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandTest,
    testing::Values(
        CommandCase{"new", K::kNew}, CommandCase{"  new \r", K::kNew},
        CommandCase{"new game", K::kUnknown}, CommandCase{"force", K::kForce},
        CommandCase{"go", K::kGo}, CommandCase{"sync", K::kSync}, CommandCase{"white", K::kWhite},
        CommandCase{"black", K::kBlack}, CommandCase{"computer", K::kComputer},
        CommandCase{" hint ", K::kHint}, CommandCase{"hint e4", K::kUnknown},
        CommandCase{"setboard 8/8/8/8/8/8/8/K1k5 w - - 0 1", K::kSetboard, 0, 0,
                    "8/8/8/8/8/8/8/K1k5 w - - 0 1"},
        CommandCase{"setboard", K::kUnknown}, CommandCase{"movenumber 7", K::kMoveNumber, 7},
        CommandCase{"movenumber -1", K::kUnknown}, CommandCase{"movenumber x", K::kUnknown},
        CommandCase{"skill 10 5", K::kSkill, 10, 5}, CommandCase{"skill 0 0", K::kSkill, 1, 1},
        CommandCase{"skill 150 99999", K::kSkill, 100, 36000},
        CommandCase{"skill 50", K::kSkill, 50, -1}, CommandCase{"skill a b", K::kUnknown},
        CommandCase{"ponder on", K::kPonder, 1}, CommandCase{"ponder off", K::kPonder, 0},
        CommandCase{"ponder maybe", K::kUnknown},
        CommandCase{"evaluation network", K::kEvaluation, 1},
        CommandCase{"evaluation handwritten", K::kEvaluation, 0},
        CommandCase{"evaluation", K::kUnknown}, CommandCase{"evaluation best", K::kUnknown},
        CommandCase{"mt = 4", K::kThreads, 4},
        CommandCase{"mt=4", K::kThreads, 4}, CommandCase{"mt 4", K::kThreads, 4},
        CommandCase{"mt = 0", K::kThreads, 1}, CommandCase{"mt = 999", K::kThreads, 64},
        CommandCase{"mt =", K::kUnknown}, CommandCase{"mtx", K::kUnknown},
        CommandCase{"hash=48M", K::kHash, 48}, CommandCase{"hash=1G", K::kHash, 1024},
        CommandCase{"hash=4096K", K::kHash, 4}, CommandCase{"hash=512K", K::kHash, 1},
        CommandCase{"hash = 64", K::kHash, 64}, CommandCase{"hash=999999G", K::kHash, 16384},
        CommandCase{"hash=48X", K::kUnknown}, CommandCase{"hash=", K::kUnknown},
        CommandCase{"hashp=8M", K::kPawnHash, 8}, CommandCase{"e4", K::kMove, 0, 0, "e4"},
        CommandCase{"O-O-O", K::kMove, 0, 0, "O-O-O"},
        CommandCase{"e7e8q", K::kMove, 0, 0, "e7e8q"},
        CommandCase{" Nf3+ ", K::kMove, 0, 0, "Nf3+"},
        // Lines with the program's phrases are never taken for moves, so
        // they are never echoed.
        CommandCase{"White(1): e4 ", K::kUnknown}, CommandCase{"Qh5 mates", K::kUnknown},
        CommandCase{"", K::kUnknown}, CommandCase{"   ", K::kUnknown}));

// Clock numbers are never clamped, unlike those of skill or hash: 86400000, a day in milliseconds,
// is accepted and one more makes the line unknown. The twenty-digit row is too big for 64 bits and
// must be refused, not wrapped round to some smaller number.
TEST(ParseClockTest, ReadsThreeMillisecondCountsOrNothing) {
  struct Case {
    const char* line;
    CommandKind kind;
    int white = 0, black = 0, increment = 0;
  };
  for (const Case& c : {
           Case{"clock 60000 59000 2000", CommandKind::kClock, 60000, 59000, 2000},
           Case{"  clock  0 0   0 \r", CommandKind::kClock, 0, 0, 0},
           Case{"clock 86400000 1 86400000", CommandKind::kClock, 86400000, 1, 86400000},
           // Not three numbers from 0 to 86400000: an unknown line.
           Case{"clock 86400001 1000 0", CommandKind::kUnknown},
           Case{"clock 1000 -1 0", CommandKind::kUnknown},
           Case{"clock 1000 1000 +5", CommandKind::kUnknown},
           Case{"clock 1000 1000", CommandKind::kUnknown},
           Case{"clock 1000 1000 0 0", CommandKind::kUnknown},
           Case{"clock 1000.5 1000 0", CommandKind::kUnknown},
           Case{"clock 1000ms 1000 0", CommandKind::kUnknown},
           Case{"clock 99999999999999999999 0 0", CommandKind::kUnknown},
           Case{"clock", CommandKind::kUnknown},
       }) {
    const Command command = parse_command(c.line);
    EXPECT_EQ(command.kind, c.kind) << c.line;
    // For a refused line just the kind is checked; its numbers are left open.
    if (c.kind != CommandKind::kClock) continue;
    EXPECT_EQ(command.first, c.white) << c.line;
    EXPECT_EQ(command.second, c.black) << c.line;
    EXPECT_EQ(command.third, c.increment) << c.line;
  }
}

// The word "moves" ends the position. Runs of spaces inside the position shrink to one, a position
// of four fields passes, and "moves" with nothing after it means an empty list. The moves are kept
// as words and not tried on the board: Kb1 would put the white king next to the black one on c1,
// yet the line is accepted.
TEST(ParseSetboardTest, SplitsThePositionFromTheMovesPlayedFromIt) {
  struct Case {
    const char* line;
    CommandKind kind;
    const char* fen;
    std::vector<std::string> moves;
  };
  for (const Case& c : {
           Case{"setboard 8/8/8/8/8/8/8/K1k5 w - - 0 1 moves Kb1 Kd2",
                CommandKind::kSetboard,
                "8/8/8/8/8/8/8/K1k5 w - - 0 1",
                {"Kb1", "Kd2"}},
           Case{"setboard  8/8/8/8/8/8/8/K1k5   w - -  moves  a1b1 ",
                CommandKind::kSetboard,
                "8/8/8/8/8/8/8/K1k5 w - -",
                {"a1b1"}},
           Case{"setboard 8/8/8/8/8/8/8/K1k5 w - - 0 1 moves",
                CommandKind::kSetboard,
                "8/8/8/8/8/8/8/K1k5 w - - 0 1",
                {}},
           Case{"setboard moves e4", CommandKind::kUnknown, "", {}},
       }) {
    const Command command = parse_command(c.line);
    EXPECT_EQ(command.kind, c.kind) << c.line;
    // Checked for the unknown line too, which must leave both the position and the moves empty.
    EXPECT_EQ(command.text, c.fen) << c.line;
    EXPECT_EQ(command.moves, c.moves) << c.line;
  }
}

TEST(ParseAnalyzeTest, ReadsTheWordsInAnyOrderEachOnceAndThePosition) {
  constexpr const char* kFen = "8/8/8/8/8/8/8/K1k5 w - - 0 1";
  struct Case {
    std::string line;
    CommandKind kind;
    // The numbers in a row stand for lines, depth, time and threads, in that order. Rows without
    // them expect a default AnalysisRequest.
    AnalysisRequest request = {};
    std::vector<std::string> moves = {};
  };
  // A std::string, so that the rows can join it to literals with +.
  const std::string fen = kFen;
  for (const Case& c : {
           // Words not given keep their defaults, as in the row {1, 0, 350, 2}, where lines is 1
           // and depth 0. A depth of 0 that is written out becomes 1, so it stays distinct from a
           // depth left out. At the upper end the bounds are 8, 99, 86400000 and 64. The time
           // 99999999999 does not fit in 32 bits but is still clamped, where a clock line would be
           // refused.
           Case{"analyze fen " + fen, CommandKind::kAnalyze},
           Case{"analyze fen " + fen + " moves Kb1 Kd2", CommandKind::kAnalyze, {}, {"Kb1", "Kd2"}},
           Case{"analyze lines 3 depth 12 time 500 threads 4 fen " + fen,
                CommandKind::kAnalyze,
                {3, 12, 500, 4}},
           Case{" analyze threads 2 time 350 fen " + fen + " ",
                CommandKind::kAnalyze,
                {1, 0, 350, 2}},
           Case{"analyze lines 0 depth 0 time 0 threads 0 fen " + fen,
                CommandKind::kAnalyze,
                {1, 1, 1, 1}},
           Case{"analyze lines 9 depth 100 time 99999999999 threads 65 fen " + fen,
                CommandKind::kAnalyze,
                {8, 99, 86'400'000, 64}},
           Case{"analyze", CommandKind::kUnknown},
           Case{"analyze fen", CommandKind::kUnknown},
           Case{"analyze fen moves e4", CommandKind::kUnknown},
           Case{"analyze " + fen, CommandKind::kUnknown},
           Case{"analyze depth 5", CommandKind::kUnknown},
           Case{"analyze depth fen " + fen, CommandKind::kUnknown},
           Case{"analyze depth five fen " + fen, CommandKind::kUnknown},
           Case{"analyze depth 5 depth 6 fen " + fen, CommandKind::kUnknown},
           Case{"analyze width 5 fen " + fen, CommandKind::kUnknown},
           Case{"analyze depth 5 6 fen " + fen, CommandKind::kUnknown},
       }) {
    const Command command = parse_command(c.line);
    EXPECT_EQ(command.kind, c.kind) << c.line;
    // As with the clock, a refused line is judged by its kind alone.
    if (c.kind != CommandKind::kAnalyze) continue;
    EXPECT_EQ(command.text, kFen) << c.line;
    EXPECT_EQ(command.moves, c.moves) << c.line;
    EXPECT_EQ(command.analysis, c.request) << c.line;
  }
  // Spaces around "stop" are ignored, but a second word makes the line unknown.
  EXPECT_EQ(parse_command(" stop ").kind, CommandKind::kStop);
  EXPECT_EQ(parse_command("stop now").kind, CommandKind::kUnknown);
}

}  // namespace
}  // namespace corvane::engine
