// SPDX-License-Identifier: GPL-3.0-or-later
// The "analyze" and "stop" lines through the library's real exports: the
// lines given out for each iteration, the ends of an analysis, and the
// engine's own game, which an analysis leaves as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "engine/protocol/engine_game.h"
#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"
#include "engine_driver.h"
#include "engine_loop_test.h"

namespace corvane::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Nc7+ forks king and rook.
constexpr const char* kForkFen = "r3k3/8/8/1N6/8/8/4PP2/4K3 w - - 0 1";

// One "info" line of an analysis, read.
struct InfoLine {
  int depth = 0;
  int line = 0;
  bool mate = false;
  int score = 0;  // centipawns, or moves to the mate
  uint64_t nodes = 0;
  int64_t time_ms = 0;
  std::vector<std::string> pv;
  // Mates above and below every centipawn score, the nearer mate higher.
  int order() const { return !mate ? score : score > 0 ? 1'000'000 - score : -1'000'000 - score; }
};

bool read_info(const std::string& text, InfoLine& info) {
  static const std::regex form(
      R"(^info depth ([0-9]+) line ([0-9]+) score (cp|mate) (-?[0-9]+) nodes ([0-9]+) )"
      R"(time ([0-9]+) pv ([^ ]+( [^ ]+)*)$)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return false;
  info = InfoLine{std::stoi(m[1]),
                  std::stoi(m[2]),
                  m[3] == "mate",
                  std::stoi(m[4]),
                  std::stoull(m[5]),
                  std::stoll(m[6]),
                  {}};
  std::istringstream moves(m[7]);
  for (std::string san; moves >> san;) info.pv.push_back(san);
  return true;
}

// An analysis's answer: its info lines, then the line that closes it.
struct Analysis {
  std::vector<InfoLine> infos;
  std::string done;
  // The best move the closing line names ("" for none).
  std::string best() const {
    const std::string prefix = "analysis done bestmove ";
    return done.rfind(prefix, 0) == 0 ? done.substr(prefix.size()) : "";
  }
  const InfoLine& last_best_line() const {
    return *std::find_if(infos.rbegin(), infos.rend(),
                         [](const InfoLine& i) { return i.line == 1; });
  }
};

// Reads out[from ...] as one analysis: info lines and its closing line,
// which is followed by nothing unless allow_more.
Analysis read_analysis(const std::vector<std::string>& out, size_t from = 0,
                       bool allow_more = false) {
  Analysis a;
  size_t i = from;
  for (InfoLine info; i < out.size() && read_info(out[i], info); ++i) a.infos.push_back(info);
  EXPECT_LT(i, out.size()) << "no closing line";
  if (i >= out.size()) return a;
  a.done = out[i];
  EXPECT_TRUE(a.done == "analysis done" || !a.best().empty()) << "not a closing line: " << a.done;
  if (!allow_more && i + 1 < out.size())
    ADD_FAILURE() << "a line after the analysis: " << out[i + 1];
  return a;
}

// The moves of each line are legal SAN, as move lines write it, from the
// analysed position.
void expect_lines_playable(const Analysis& a, const std::string& fen,
                           const std::vector<std::string>& moves = {}) {
  for (const InfoLine& info : a.infos) {
    EngineGame game;
    ASSERT_TRUE(game.set_fen(fen));
    for (const std::string& m : moves) game.play(move_from_san(game.position(), m));
    for (const std::string& san : info.pv) {
      const Move m = move_from_san(game.position(), san);
      ASSERT_TRUE(m) << san << " in the line of depth " << info.depth;
      EXPECT_EQ(move_to_san(game.position(), m), san) << "not SAN as written";
      game.play(m);
    }
  }
}

class AnalysisTest : public EngineLoopTest {
 protected:
  // Starts an analysis that only a line ends and waits for its depth 3.
  void start_endless_analysis(const std::string& fen = kStartFen) {
    engine.send("analyze fen " + fen);
    engine.wait_for_output([](const std::string& l) { return l.rfind("info depth 3 ", 0) == 0; });
  }
  // Checks a move line of the engine and plays its move on the referee.
  void expect_engine_move(const std::string& line, EngineGame& referee) {
    MoveLineParts parts;
    ASSERT_TRUE(parse_move_line(line, parts)) << "not a move line: " << line;
    EXPECT_EQ(parts.side, referee.position().side_to_move() == kWhite ? "White" : "Black");
    EXPECT_EQ(parts.number, referee.ply() / 2 + 1) << line;
    const Move m = move_from_san(referee.position(), parts.san);
    ASSERT_TRUE(m) << "not a legal move: " << line;
    referee.play(m);
  }
};

TEST_F(AnalysisTest, EveryIterationGivesEveryLineBestFirst) {
  const Analysis a = read_analysis(play({std::string("analyze lines 3 depth 6 fen ") + kForkFen}));
  ASSERT_EQ(a.infos.size(), 18u);
  for (int depth = 1; depth <= 6; ++depth) {
    SCOPED_TRACE("depth " + std::to_string(depth));
    std::set<std::string> first_moves;
    for (int k = 1; k <= 3; ++k) {
      const InfoLine& info = a.infos[size_t(3 * (depth - 1) + k - 1)];
      EXPECT_EQ(info.depth, depth);
      EXPECT_EQ(info.line, k);
      first_moves.insert(info.pv[0]);
      if (k > 1) {
        EXPECT_LE(info.order(), a.infos[size_t(3 * (depth - 1) + k - 2)].order());
      }
    }
    EXPECT_EQ(first_moves.size(), 3u) << "a move has two lines";
  }
  for (size_t i = 1; i < a.infos.size(); ++i) {
    EXPECT_GE(a.infos[i].nodes, a.infos[i - 1].nodes);
    EXPECT_GE(a.infos[i].time_ms, a.infos[i - 1].time_ms);
  }
  expect_lines_playable(a, kForkFen);
  EXPECT_EQ(a.last_best_line().pv[0], "Nc7+");
  EXPECT_GT(a.last_best_line().score, 300);
  EXPECT_EQ(a.best(), "Nc7+");
}

TEST_F(AnalysisTest, ScoresAreTheSideToMovesAndTheMovesAfterTheFenCount) {
  struct Case {
    const char* name;
    std::string fen;
    std::vector<std::string> moves;
    const char* best;
    bool mate;
    int score;  // moves to the mate, or the least centipawns (most when below zero)
  };
  const Case cases[] = {
      {"White mates", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", {}, "Rd8#", true, 1},
      {"Black mates", "3r2k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", {}, "Rd1#", true, 1},
      {"Black is mated", "k7/8/1K6/8/8/8/8/7R b - - 0 1", {}, "Kb8", true, -1},
      {"the queen is won after the moves",
       kStartFen,
       {"e4", "e5", "Nf3", "Qh4"},
       "Nxh4",
       false,
       500},
      {"the queen is lost after the moves",
       kStartFen,
       {"e4", "e5", "Nf3", "Qh4", "Nxh4"},
       "",
       false,
       -500},
      // A knight down, Black repeats the game's position a third time.
      {"a repetition of the game",
       "r1bqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1"},
       "Ng8",
       false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string line = "analyze depth 6 fen " + c.fen;
    if (!c.moves.empty()) line += " moves";
    for (const std::string& m : c.moves) line += " " + m;
    const Analysis a = read_analysis(play({line}));
    ASSERT_FALSE(a.infos.empty());
    expect_lines_playable(a, c.fen, c.moves);
    const InfoLine& best = a.last_best_line();
    EXPECT_EQ(best.depth, 6);
    if (*c.best != '\0') {
      EXPECT_EQ(a.best(), c.best);
    }
    EXPECT_EQ(best.pv[0], a.best());
    EXPECT_EQ(best.mate, c.mate);
    if (c.mate || c.score == 0) {
      EXPECT_EQ(best.score, c.score);
    } else if (c.score > 0) {
      EXPECT_GE(best.score, c.score);
    } else {
      EXPECT_LE(best.score, c.score);
    }
  }
}

TEST_F(AnalysisTest, LinesAreClampedToTheLegalMoves) {
  // In check with only Kxb2.
  const Analysis a =
      read_analysis(play({"analyze depth 4 lines 8 fen 4k3/8/8/8/8/8/1q6/K7 w - - 0 1"}));
  ASSERT_EQ(a.infos.size(), 4u);
  for (const InfoLine& info : a.infos) {
    EXPECT_EQ(info.line, 1);
    EXPECT_EQ(info.pv[0], "Kxb2");
  }
  EXPECT_EQ(a.done, "analysis done bestmove Kxb2");
}

TEST_F(AnalysisTest, APositionWithoutAMoveIsDoneAtOnce) {
  EXPECT_THAT(play({"analyze fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"}), ElementsAre("analysis done"));
  EXPECT_THAT(play({"analyze lines 3 depth 9 fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"}),
              ElementsAre("analysis done"));
  EXPECT_THAT(play({std::string("analyze fen ") + kStartFen + " moves f3 e5 g4 Qh4#"}),
              ElementsAre("analysis done"));
}

TEST_F(AnalysisTest, UnreadableLinesGiveOneErrorAndChangeNothing) {
  const std::string start = kStartFen;
  for (const std::string& line : std::vector<std::string>{
           "analyze fen 8/8/8 w - -",
           "analyze fen R3k3/8/8/8/8/8/8/4K3 w - - 0 1",  // the side not to move in check
           "analyze fen " + start + " moves e4 e4",
           "analyze",
           "analyze depth 4",
           "analyze fen",
           "analyze depth fen " + start,
           "analyze depth x fen " + start,
           "analyze depth 4 depth 5 fen " + start,
           "analyze colour white fen " + start,
           "analyze depth 4 lines fen " + start,
       }) {
    const std::vector<std::string> out = play({line});
    ASSERT_EQ(out.size(), 1u) << line;
    EXPECT_THAT(out[0], StartsWith("Error: ")) << line;
  }
  // Still the start position, the engine playing Black.
  EngineGame referee;
  referee.play(move_from_san(referee.position(), "e4"));
  const std::vector<std::string> out = play({"sync", "e4"});
  ASSERT_EQ(out.size(), 1u);
  expect_engine_move(out[0], referee);
}

TEST_F(AnalysisTest, TimeEndsAnAnalysisByItself) {
  const Analysis a =
      read_analysis(play({"analyze threads 2 time 300 lines 2 fen " + std::string(kForkFen)}));
  ASSERT_GE(a.infos.size(), 4u);  // two iterations at least
  EXPECT_EQ(a.best(), "Nc7+");
  EXPECT_EQ(a.last_best_line().pv[0], a.best());
}

TEST_F(AnalysisTest, StopEndsAnAnalysisAndIsOtherwiseIgnored) {
  start_endless_analysis();
  engine.send("stop");
  engine.run_until_idle();
  const std::vector<EngineEvent> events = take_events();
  std::vector<std::string> out;
  for (const EngineEvent& e : events)
    if (e.kind == EngineEvent::kOutput) out.push_back(e.line);
  const Analysis a = read_analysis(out);
  expect_lines_playable(a, kStartFen);
  EXPECT_FALSE(a.best().empty());
  // The engine polled for input while it analysed: no wait from the
  // analyze line to "stop".
  const auto delivered = [&events](const std::string& line) {
    return std::find_if(events.begin(), events.end(), [&line](const EngineEvent& e) {
      return e.kind == EngineEvent::kDelivered && e.line.rfind(line, 0) == 0;
    });
  };
  const auto analyze = delivered("analyze"), stop = delivered("stop");
  ASSERT_LT(analyze, stop);
  EXPECT_TRUE(std::none_of(analyze, stop,
                           [](const EngineEvent& e) { return e.kind == EngineEvent::kWait; }));
  EXPECT_THAT(play({"stop"}), IsEmpty());
}

TEST_F(AnalysisTest, WithoutALimitTheDeepestIterationWaitsForStop) {
  engine.send("analyze fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  engine.wait_for_output([](const std::string& l) { return l.rfind("info depth 99 ", 0) == 0; });
  EXPECT_THAT(engine.output(), testing::Not(testing::Contains(StartsWith("analysis done"))));
  const Analysis a = read_analysis(play({"stop"}), 0);
  ASSERT_FALSE(a.infos.empty());
  EXPECT_EQ(a.infos.back().depth, 99);
  EXPECT_EQ(a.best(), "Rd8#");
}

TEST_F(AnalysisTest, AnyOtherLineEndsTheAnalysisFirstAndKeepsItsMeaning) {
  struct Case {
    const char* line;
    std::function<void(const std::vector<std::string>& after, EngineGame& referee)> check;
  };
  const Case cases[] = {
      {"e4",  // the user's move, answered by the engine playing Black
       [this](const std::vector<std::string>& after, EngineGame& referee) {
         referee.play(move_from_san(referee.position(), "e4"));
         ASSERT_EQ(after.size(), 1u);
         expect_engine_move(after[0], referee);
       }},
      {"force", [](const std::vector<std::string>& after,
                   EngineGame&) { EXPECT_THAT(after, ElementsAre("analyze complete")); }},
      {"hint",
       [](const std::vector<std::string>& after, EngineGame&) {
         ASSERT_EQ(after.size(), 1u);
         EXPECT_THAT(after[0], StartsWith("Hint: "));
       }},
      {"go",  // the engine now plays White, from the game's start position
       [this](const std::vector<std::string>& after, EngineGame& referee) {
         ASSERT_EQ(after.size(), 1u);
         expect_engine_move(after[0], referee);
       }},
      {"analyze depth 3 fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
       [](const std::vector<std::string>& after, EngineGame&) {
         const Analysis next = read_analysis(after);
         EXPECT_EQ(next.best(), "Rd8#");
         ASSERT_FALSE(next.infos.empty());
         EXPECT_EQ(next.infos.back().depth, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    play({"new", "sync"});
    // A position the game never reaches: the answers below are about the game's.
    start_endless_analysis(kForkFen);
    engine.send(c.line);
    engine.run_until_idle();
    const std::vector<std::string> out = take_output();
    const auto done = std::find_if(
        out.begin(), out.end(), [](const std::string& l) { return l.rfind("analysis", 0) == 0; });
    ASSERT_NE(done, out.end());
    read_analysis(out, 0, true);
    EngineGame referee;
    c.check({done + 1, out.end()}, referee);
  }
}

TEST_F(AnalysisTest, AnalyzeWhileThinkingIsRefusedAndTheSearchGoesOn) {
  play({"skill 100 600"});
  engine.send("sync");
  engine.send("go");
  engine.wait_until_polling();
  engine.send(std::string("analyze depth 2 fen ") + kForkFen);
  engine.wait_for_output([](const std::string& l) { return l == "Error: busy thinking"; });
  engine.send("force");
  engine.run_until_idle();
  const std::vector<std::string> out = take_output();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], "Error: busy thinking");
  EngineGame referee;
  expect_engine_move(out[1], referee);
}

TEST_F(AnalysisTest, PonderingResumesAfterTheAnalysis) {
  EngineGame referee;
  play({"ponder on"});
  engine.send("sync");
  engine.send("e4");
  referee.play(move_from_san(referee.position(), "e4"));
  MoveLineParts parts;
  engine.wait_for_output([&](const std::string& l) { return parse_move_line(l, parts); });
  expect_engine_move(take_output()[0], referee);

  engine.send(std::string("analyze depth 5 fen ") + kForkFen);
  engine.wait_for_output([](const std::string& l) { return l.rfind("analysis done", 0) == 0; });
  EXPECT_EQ(read_analysis(take_output()).best(), "Nc7+");
  // Pondering again: the engine takes "stop", which ends no analysis now,
  // and polls on instead of waiting for the next line.
  engine.send("stop");
  engine.wait_until_polling();
  EXPECT_THAT(take_output(), IsEmpty());

  // The game goes on from its own position, each user move answered once.
  for (int move = 0; move < 2; ++move) {
    const Move m = MoveList<kLegal>(referee.position()).begin()->move;
    const std::string san = move_to_san(referee.position(), m);
    referee.play(m);
    engine.send(san);
    engine.wait_for_output_count(1);
    const std::vector<std::string> out = take_output();
    ASSERT_EQ(out.size(), 1u);
    expect_engine_move(out[0], referee);
  }
  EXPECT_THAT(play({"force"}), ElementsAre("analyze complete"));
}

TEST_F(AnalysisTest, TheGameIsAsItWasAfterAnAnalysis) {
  // The game: 1. e4, answered; the analysis: another position, White to
  // move at move 40, at full strength with two threads while the level is
  // the weakest and the thread count one.
  EngineGame referee;
  referee.play(move_from_san(referee.position(), "e4"));
  std::vector<std::string> out = play({"skill 1 1", "sync", "e4"});
  ASSERT_EQ(out.size(), 1u);
  expect_engine_move(out[0], referee);
  // Only Kf7 mates in two; the weakest level would rarely find it.
  const Analysis a =
      read_analysis(play({"analyze threads 2 depth 6 fen 7k/8/5K2/8/8/8/8/6R1 w - - 0 40"}));
  EXPECT_EQ(a.best(), "Kf7");
  EXPECT_EQ(a.last_best_line().score, 2);

  // "go" plays White's second move of the game.
  out = play({"go"});
  ASSERT_EQ(out.size(), 1u);
  expect_engine_move(out[0], referee);

  // A game that is over stays over.
  EXPECT_THAT(play({"new", "force", "f3", "e5", "g4", "Qh4#"}),
              ElementsAre("analyze complete", "0-1 {Black mates}"));
  EXPECT_EQ(read_analysis(play({std::string("analyze depth 3 fen ") + kForkFen})).best(), "Nc7+");
  EXPECT_THAT(play({"go"}), ElementsAre("analyze complete"));
  EXPECT_THAT(play({"a3"}), ElementsAre("Illegal move: a3"));
}

}  // namespace
}  // namespace corvane::engine
