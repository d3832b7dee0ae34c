// SPDX-License-Identifier: GPL-3.0-or-later
// The search of several lines at once (multi-PV), a search's own thread
// count and its full strength whatever the level set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/rules/movegen.h"
#include "engine/rules/position.h"
#include "engine/rules/uci_move.h"
#include "engine/search/searcher.h"
#include "tests/engine_search/search_fixture.h"

namespace corvane::engine {
namespace {

using testing::SearchResult;
using testing::start_search;

SearchResult search_lines(Searcher& searcher, const std::string& fen, int depth, int lines) {
  SearchResult result;
  SearchLimits limits;
  limits.depth = depth;
  limits.lines = lines;
  start_search(searcher, fen, {}, limits, result);
  searcher.wait();
  return result;
}

// The completed iterations' reports by depth, each depth's in the order given.
std::map<int, std::vector<SearchInfo>> reports_by_depth(const SearchResult& r) {
  std::map<int, std::vector<SearchInfo>> by_depth;
  for (const SearchInfo& info : r.infos)
    if (!info.lower_bound && !info.upper_bound) by_depth[info.depth].push_back(info);
  return by_depth;
}

int legal_moves(const std::string& fen) {
  StateInfo st;
  Position pos;
  EXPECT_TRUE(pos.set_fen(fen, st)) << fen;
  return int(MoveList<kLegal>(pos).size());
}

struct LinesCase {
  const char* name;
  const char* fen;
  int depth;
  int lines;
  const char* best;  // the one winning move
};

class MultiPvTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(MultiPvTest, LinesAreDistinctOrderedAndLedBySinglePvsBest) {
  const LinesCase& c = GetParam();
  Searcher searcher;
  const SearchResult single = search_lines(searcher, c.fen, c.depth, 1);
  searcher.new_game();
  const SearchResult multi = search_lines(searcher, c.fen, c.depth, c.lines);
  const int expected_lines = std::min(c.lines, legal_moves(c.fen));

  // Every iteration reports, up to the depth asked for or a certain mate.
  const std::map<int, std::vector<SearchInfo>> by_depth = reports_by_depth(multi);
  ASSERT_FALSE(by_depth.empty());
  EXPECT_EQ(by_depth.begin()->first, 1);
  EXPECT_EQ(by_depth.rbegin()->first, int(by_depth.size()));
  EXPECT_TRUE(by_depth.rbegin()->first == c.depth || is_mate_value(single.score()));
  for (const auto& [depth, infos] : by_depth) {
    SCOPED_TRACE("depth " + std::to_string(depth));
    ASSERT_EQ(int(infos.size()), expected_lines);
    std::set<std::string> first_moves;
    for (int k = 0; k < expected_lines; ++k) {
      const SearchInfo& info = infos[size_t(k)];
      EXPECT_EQ(info.line, k + 1);
      ASSERT_FALSE(info.pv.empty());
      first_moves.insert(move_to_uci(info.pv[0]));
      if (k > 0) {
        EXPECT_LE(info.score, infos[size_t(k - 1)].score);
      }
    }
    EXPECT_EQ(int(first_moves.size()), expected_lines) << "a move has two lines";
  }

  // The best line is the one single-PV finds, with its score: a mate
  // exactly, a material gain within a pawn.
  const SearchInfo& best = by_depth.rbegin()->second.front();
  EXPECT_EQ(move_to_uci(best.pv[0]), c.best);
  EXPECT_EQ(move_to_uci(single.best), c.best);
  EXPECT_EQ(multi.best, best.pv[0]);
  if (is_mate_value(single.score())) {
    EXPECT_EQ(best.score, single.score());
  } else {
    EXPECT_NEAR(best.score, single.score(), 100);
  }
  // The winning move stands out: the second line is well below it.
  if (expected_lines > 1) {
    EXPECT_LT(by_depth.rbegin()->second[1].score, best.score - 150);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, MultiPvTest,
    ::testing::Values(
        LinesCase{"MateInOne", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 6, 3, "d1d8"},
        LinesCase{"KnightForkWinsTheRook", "r3k3/8/8/1N6/8/8/4PP2/4K3 w - - 0 1", 8, 4, "b5c7"},
        LinesCase{"PinnedQueenIsWon", "4k3/4q3/8/8/3n4/8/PP4PP/4RK2 w - - 0 1", 8, 3, "e1e7"},
        LinesCase{"QueenTakenByTheKnight",
                  "rnb1kbnr/pppp1ppp/8/4p3/4P2q/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", 8, 5, "f3h4"},
        // In check with one legal move, eight lines asked for.
        LinesCase{"MoreLinesThanMoves", "4k3/8/8/8/8/8/1q6/K7 w - - 0 1", 6, 8, "a1b2"}),
    [](const auto& info) { return std::string(info.param.name); });

bool stalemates(const std::string& fen, Move m) {
  StateInfo st, after;
  Position pos;
  pos.set_fen(fen, st);
  pos.do_move(m, after);
  return !pos.in_check() && MoveList<kLegal>(pos).size() == 0;
}

TEST(MultiPvLinesTest, EveryMoveGetsALineOfItsOwnScore) {
  // Several queen moves mate at once, those to the b1-h7 diagonal and Qg6
  // stalemate, the rest win: each line's score says which it is.
  const std::string fen = "7k/5K2/8/8/8/8/8/6Q1 w - - 0 1";
  const int moves = legal_moves(fen);
  Searcher searcher;
  const std::map<int, std::vector<SearchInfo>> by_depth =
      reports_by_depth(search_lines(searcher, fen, 5, 64));
  ASSERT_FALSE(by_depth.empty());
  const std::vector<SearchInfo>& last = by_depth.rbegin()->second;
  ASSERT_EQ(int(last.size()), moves);
  EXPECT_EQ(last.front().score, mate_in(1));
  int stalemate_lines = 0;
  for (const SearchInfo& line : last) {
    const bool drawn = stalemates(fen, line.pv[0]);
    stalemate_lines += drawn;
    if (drawn) {
      EXPECT_EQ(line.score, kValueDraw) << move_to_uci(line.pv[0]);
    } else {
      EXPECT_GT(line.score, 300) << move_to_uci(line.pv[0]);
    }
  }
  EXPECT_GE(stalemate_lines, 2);
}

TEST(SearchOwnThreadsTest, MoreThreadsForOneSearchLeaveTheCountSetAlone) {
  // One thread searches deterministically; were the next search to keep
  // the extra workers, its node count would not be the fresh searcher's.
  const std::string fen = "r1bq1rk1/pp2nppp/2n1p3/3pP3/2pP4/P1P2N2/2P1BPPP/R1BQK2R w KQ - 0 9";
  Searcher fresh;
  const SearchResult reference = testing::search_to_depth(fresh, fen, 9);

  Searcher searcher;
  SearchResult wide;
  SearchLimits limits;
  limits.depth = 9;
  limits.threads = 4;
  start_search(searcher, fen, {}, limits, wide);
  searcher.wait();
  EXPECT_EQ(wide.done_calls, 1);
  EXPECT_TRUE(wide.best);
  searcher.new_game();
  const SearchResult after = testing::search_to_depth(searcher, fen, 9);
  EXPECT_EQ(after.nodes(), reference.nodes());
  EXPECT_EQ(after.best, reference.best);
}

TEST(SearchFullStrengthTest, TheWeakestLevelIsNotAppliedToAFullStrengthSearch) {
  // Only Kf7 mates in two; the weakest level, choosing among its best six
  // at one move's sight, would rarely name it five times.
  const char* fen = "7k/8/5K2/8/8/8/8/6R1 w - - 0 1";
  Searcher searcher;
  searcher.set_skill(1);
  for (int i = 0; i < 5; ++i) {
    SearchResult r;
    SearchLimits limits;
    limits.depth = 6;
    limits.full_strength = true;
    start_search(searcher, fen, {}, limits, r);
    searcher.wait();
    EXPECT_EQ(move_to_uci(r.best), "f6f7");
    EXPECT_EQ(r.score(), mate_in(3));
  }
}

}  // namespace
}  // namespace corvane::engine
