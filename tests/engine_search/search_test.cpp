// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/rules/movegen.h"
#include "engine/rules/position.h"
#include "engine/search/searcher.h"
#include "engine/search/time_manager.h"
#include "tests/engine_search/mate_positions.h"
#include "tests/engine_search/search_fixture.h"

namespace corvane::engine {
namespace {

using testing::search_to_depth;
using testing::SearchResult;
using testing::start_search;

std::string uci(Move m) { return move_to_uci(m); }

// The moves of a game given as coordinate text, checked to be legal.
std::vector<Move> game_moves(const std::string& fen, const std::vector<std::string>& texts) {
  std::deque<StateInfo> states(1);
  Position pos;
  EXPECT_TRUE(pos.set_fen(fen, states.back()));
  std::vector<Move> moves;
  for (const std::string& t : texts) {
    const Move m = move_from_uci(pos, t);
    EXPECT_TRUE(m) << t;
    moves.push_back(m);
    states.emplace_back();
    pos.do_move(m, states.back());
  }
  return moves;
}

TEST(SearchTest, SameSearchTwiceVisitsTheSameNodes) {
  const std::string fen = "r1bq1rk1/pp2nppp/2n1p3/3pP3/2pP4/P1P2N2/2P1BPPP/R1BQK2R w KQ - 0 9";
  // The first search runs on a fresh searcher: what it starts from must
  // equal what new_game() leaves.
  Searcher searcher;
  const SearchResult first = search_to_depth(searcher, fen, 10);
  searcher.new_game();
  const SearchResult second = search_to_depth(searcher, fen, 10);
  ASSERT_GT(first.nodes(), 0u);
  EXPECT_EQ(first.nodes(), second.nodes());
  EXPECT_EQ(first.best, second.best);
  EXPECT_EQ(first.score(), second.score());
}

struct TacticCase {
  const char* name;
  const char* fen;
  int depth;
  const char* best;
  Value score_at_least;  // kValueNone: no score condition
};

class TacticTest : public ::testing::TestWithParam<TacticCase> {};

TEST_P(TacticTest, FindsTheWinningMove) {
  const TacticCase& c = GetParam();
  Searcher searcher;
  const SearchResult r = search_to_depth(searcher, c.fen, c.depth);
  EXPECT_EQ(r.done_calls, 1);
  EXPECT_EQ(uci(r.best), c.best);
  if (c.score_at_least != kValueNone) {
    EXPECT_GE(r.score(), c.score_at_least);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TacticTest,
    ::testing::Values(
        TacticCase{"MateInOneOnTheBackRank", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 4, "d1d8",
                   mate_in(1)},
        TacticCase{"MateInTwoWithAKnightSacrifice",
                   "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1", 6, "d5f6",
                   mate_in(3)},
        TacticCase{"KnightForkWinsTheRook", "r3k3/8/8/1N6/8/8/4PP2/4K3 w - - 0 1", 6, "b5c7", 300},
        // Waiting would let the knight block the file with Ne2.
        TacticCase{"PinnedQueenIsWon", "4k3/4q3/8/8/3n4/8/PP4PP/4RK2 w - - 0 1", 6, "e1e7", 100},
        TacticCase{"PawnPromotesToAQueen", "8/4P1k1/8/8/8/8/8/4K3 w - - 0 1", 6, "e7e8q", 500},
        TacticCase{"BlackMatesInOne", "3r2k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 4, "d8d1", mate_in(1)}),
    [](const auto& info) { return std::string(info.param.name); });

std::string fen_of(const char* fen) {
  return fen == std::string("startpos") ? std::string(Position::kStartFen) : fen;
}

std::vector<Move> game_moves(const std::string& fen, const char* texts) {
  std::vector<std::string> words;
  std::istringstream in(texts);
  for (std::string w; in >> w;) words.push_back(w);
  return game_moves(fen, words);
}

// Searches the game's position afresh at every depth from 2 to 9 and hands
// each result to check.
template <class Check>
void search_every_depth(const char* fen_text, const char* move_texts, Check check) {
  const std::string fen = fen_of(fen_text);
  const std::vector<Move> moves = game_moves(fen, move_texts);
  Searcher searcher;
  for (int depth = 2; depth <= 9; ++depth) {
    searcher.new_game();
    check(fen, moves, depth, search_to_depth(searcher, fen, depth, moves));
  }
}

class MateTest : public ::testing::TestWithParam<testing::MatePosition> {};

TEST_P(MateTest, FoundAtEveryDepthFromTwo) {
  const testing::MatePosition& c = GetParam();
  search_every_depth(
      c.fen, c.moves,
      [&c](const std::string&, const std::vector<Move>&, int depth, const SearchResult& r) {
        EXPECT_EQ(r.score(), mate_in(2 * c.mate_in - 1)) << "depth " << depth;
        std::istringstream best(c.best);
        const std::vector<std::string> mating{std::istream_iterator<std::string>(best), {}};
        EXPECT_NE(std::find(mating.begin(), mating.end(), uci(r.best)), mating.end())
            << "depth " << depth << ": " << uci(r.best);
      });
}

INSTANTIATE_TEST_SUITE_P(Positions, MateTest, ::testing::ValuesIn(testing::kMatePositions),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the opponent can mate at once after the game's moves and reply.
bool allows_mate_in_one(const std::string& fen, std::vector<Move> moves, Move reply) {
  moves.push_back(reply);
  std::deque<StateInfo> states(1);
  Position pos;
  pos.set_fen(fen, states.back());
  for (Move m : moves) {
    states.emplace_back();
    pos.do_move(m, states.back());
  }
  for (const ExtMove& e : MoveList<kLegal>(pos)) {
    StateInfo st;
    pos.do_move(e.move, st);
    const bool mate = pos.in_check() && MoveList<kLegal>(pos).size() == 0;
    pos.undo_move(e.move);
    if (mate) return true;
  }
  return false;
}

class MateThreatTest : public ::testing::TestWithParam<testing::MateThreat> {};

TEST_P(MateThreatTest, ParriedAtEveryDepthFromTwo) {
  const testing::MateThreat& c = GetParam();
  search_every_depth(
      c.fen, c.moves,
      [](const std::string& fen, const std::vector<Move>& moves, int depth, const SearchResult& r) {
        EXPECT_FALSE(allows_mate_in_one(fen, moves, r.best))
            << "depth " << depth << ": " << uci(r.best);
      });
}

INSTANTIATE_TEST_SUITE_P(Positions, MateThreatTest, ::testing::ValuesIn(testing::kMateThreats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchTest, NoLegalMoveReportsNoneOnce) {
  Searcher searcher;
  for (const char* fen : {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",     // stalemate
                          "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1"}) {  // mate
    const SearchResult r = search_to_depth(searcher, fen, 5);
    EXPECT_EQ(r.done_calls, 1) << fen;
    EXPECT_FALSE(r.best) << fen;
  }
}

TEST(SearchTest, SeesRepetitionsOfTheGameBeforeTheRoot) {
  // Black, a knight down, can repeat the game's position a third time with
  // Ng8 after Nf3 Nf6 Ng1 Ng8 Nf3 Nf6 Ng1: a draw it gladly takes.
  const std::string start = "r1bqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const std::vector<Move> moves =
      game_moves(start, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"});
  Searcher searcher;
  const SearchResult with_history = search_to_depth(searcher, start, 8, moves);
  EXPECT_EQ(uci(with_history.best), "f6g8");
  EXPECT_EQ(with_history.score(), kValueDraw);

  // The same position without its history is just a knight down.
  searcher.new_game();
  const SearchResult without =
      search_to_depth(searcher, "r1bqkb1r/pppppppp/5n2/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 7 4", 8);
  EXPECT_LT(without.score(), -150);
}

TEST(SearchTest, FiftyMoveRuleMakesAWinningPositionADraw) {
  // White's extra rook cannot mate before the clock runs out.
  Searcher searcher;
  const SearchResult r = search_to_depth(searcher, "8/8/8/3k4/8/8/8/R3K3 w - - 99 80", 6);
  EXPECT_EQ(r.score(), kValueDraw);
}

TEST(SearchTest, NoMateIsReportedThatTheFiftyMoveDrawComesBefore) {
  // No pawn to move, and taking the rook ends every mate: a mate n plies
  // off is only real while the count plus n is at most 100. The table is
  // fresh, or full of the mates found with the count at 0.
  const std::string position = "8/8/8/8/8/k7/8/2K4R w - - ";
  for (const int count : {86, 88, 89})
    for (const int depth : {9, 10})
      for (const bool stale_table : {false, true}) {
        Searcher searcher;
        if (stale_table) search_to_depth(searcher, position + "0 60", depth);
        const Value score =
            search_to_depth(searcher, position + std::to_string(count) + " 60", depth).score();
        if (is_mate_value(score)) {
          EXPECT_LE(count + kValueMate - score, 100)
              << "count " << count << ", depth " << depth << (stale_table ? ", stale table" : "");
        }
      }
}

TEST(SearchTest, AScoreOutsideTheAspirationWindowIsReportedAsABound) {
  // In both the score moves by more than the first window as the
  // iterations find the material won.
  bool lower_seen = false, upper_seen = false;
  for (const char* fen :
       {"4k3/4q3/8/8/3n4/8/PP4PP/4RK2 w - - 0 1", "r3k3/8/8/1N6/8/8/4PP2/4K3 w - - 0 1"}) {
    Searcher searcher;
    const std::vector<SearchInfo> infos = search_to_depth(searcher, fen, 10).infos;
    ASSERT_FALSE(infos.empty()) << fen;
    for (size_t i = 0; i < infos.size(); ++i) {
      const SearchInfo& info = infos[i];
      if (!info.lower_bound && !info.upper_bound) continue;
      lower_seen |= info.lower_bound;
      upper_seen |= info.upper_bound;
      EXPECT_FALSE(info.lower_bound && info.upper_bound) << fen << " depth " << info.depth;
      // Only the iterations searched in a window fail; each goes on to its own report.
      EXPECT_GE(info.depth, SearchParams{}.aspiration_depth) << fen;
      ASSERT_LT(i + 1, infos.size()) << fen;
      EXPECT_EQ(infos[i + 1].depth, info.depth) << fen;
    }
    EXPECT_EQ(infos.back().depth, 10) << fen;
    EXPECT_FALSE(infos.back().lower_bound || infos.back().upper_bound) << fen;
  }
  EXPECT_TRUE(lower_seen);
  EXPECT_TRUE(upper_seen);
}

// A clock that moves one millisecond each time it is read.
struct TickingClock {
  std::shared_ptr<std::atomic<int64_t>> now = std::make_shared<std::atomic<int64_t>>(0);
  SearchClock clock() const {
    return [now = now] { return now->fetch_add(1) + 1; };
  }
};

TEST(SearchTest, MoveTimeEndsTheSearchAtItsOwnDeadline) {
  TickingClock ticking;
  Searcher searcher;
  searcher.set_clock_for_testing(ticking.clock());
  SearchLimits limits;
  limits.move_time_ms = 60;
  limits.nodes = 50'000'000;  // a backstop only: the clock must end the search first
  SearchResult r;
  start_search(searcher, std::string(Position::kStartFen), {}, limits, r);
  searcher.wait();
  EXPECT_EQ(r.done_calls, 1);
  EXPECT_TRUE(r.best);
  ASSERT_FALSE(r.infos.empty());
  EXPECT_LT(r.infos.back().nodes, limits.nodes);
  // It used its time, and stopped within a check interval of the deadline.
  EXPECT_GE(ticking.now->load(), limits.move_time_ms - 5);
  EXPECT_LE(ticking.now->load(), limits.move_time_ms + 3);
}

TEST(SearchTest, ClockModeSpendsLessOnASettledMove) {
  // Nxh4 wins the queen from the first iteration on: a settled move stops
  // before the soft deadline that a minute on the clock plans.
  TickingClock ticking;
  Searcher searcher;
  searcher.set_clock_for_testing(ticking.clock());
  SearchLimits limits;
  limits.time[kWhite] = limits.time[kBlack] = 60'000;
  SearchResult r;
  start_search(searcher, "rnb1kbnr/pppp1ppp/8/4p3/4P2q/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", {},
               limits, r);
  searcher.wait();
  EXPECT_EQ(uci(r.best), "f3h4");
  EXPECT_LT(ticking.now->load(), plan_clock_move(ClockState{60'000, 0, 0}, 100).soft_ms);
}

TEST(SearchTest, ForcedMoveAndCertainMateEndTheSearchEarly) {
  // With a clock that never moves, only the early stops can end these searches.
  for (const char* fen : {"8/8/8/8/4k3/8/6r1/7K w - - 0 1",            // Kxg2 is forced
                          "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"}) {  // Rd8 mates
    Searcher searcher;
    searcher.set_clock_for_testing([] { return int64_t(0); });
    SearchLimits limits;
    limits.move_time_ms = 1000;
    SearchResult r;
    start_search(searcher, fen, {}, limits, r);
    searcher.wait();
    EXPECT_EQ(r.done_calls, 1) << fen;
    EXPECT_TRUE(r.best) << fen;
  }
}

TEST(SearchTest, ASearchOutOfTimeAtItsStartStillNamesTheReplyToExpect) {
  // A machine so busy that the search gets a processor only after its time:
  // every look at this clock finds another second gone.
  Searcher searcher;
  auto now = std::make_shared<std::atomic<int64_t>>(0);
  searcher.set_clock_for_testing([now] { return now->fetch_add(1000); });
  const std::string fen = "rnbqkbnr/pppppppp/8/8/8/P7/1PPPPPPP/RNBQKBNR b KQkq - 0 1";
  SearchLimits limits;
  limits.move_time_ms = 100;
  SearchResult r;
  start_search(searcher, fen, {}, limits, r);
  searcher.wait();
  std::deque<StateInfo> states(1);
  Position pos;
  ASSERT_TRUE(pos.set_fen(fen, states.back()));
  ASSERT_TRUE(MoveList<kLegal>(pos).contains(r.best)) << uci(r.best);
  states.emplace_back();
  pos.do_move(r.best, states.back());
  EXPECT_TRUE(MoveList<kLegal>(pos).contains(r.ponder)) << uci(r.best) << " " << uci(r.ponder);
}

TEST(SearchTest, StopEndsAnInfiniteSearchWithALegalMove) {
  const std::string fen =
      "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
  for (int threads : {1, 3}) {
    Searcher searcher;
    searcher.set_threads(threads);
    std::promise<void> first_iteration;
    std::atomic<bool> signalled{false};
    std::atomic<int> done_calls{0};
    Move best;
    SearchLimits limits;
    limits.infinite = true;
    searcher.start(
        fen, {}, limits,
        [&](const SearchInfo&) {
          if (!signalled.exchange(true)) first_iteration.set_value();
        },
        [&](Move m, Move) {
          best = m;
          ++done_calls;
        });
    first_iteration.get_future().wait();
    EXPECT_TRUE(searcher.running());
    searcher.stop();
    searcher.wait();
    EXPECT_FALSE(searcher.running());
    EXPECT_EQ(done_calls, 1);
    std::deque<StateInfo> st(1);
    Position pos;
    pos.set_fen(fen, st.back());
    EXPECT_TRUE(MoveList<kLegal>(pos).contains(best)) << uci(best);
  }
}

TEST(SearchTest, PonderSearchReportsOnlyAfterPonderhit) {
  Searcher searcher;
  std::promise<void> finished_depth;
  std::atomic<int> done_calls{0};
  SearchLimits limits;
  limits.ponder = true;
  limits.depth = 3;
  searcher.start(
      std::string(Position::kStartFen), {}, limits,
      [&](const SearchInfo& info) {
        if (info.depth == 3) finished_depth.set_value();
      },
      [&](Move, Move) { ++done_calls; });
  finished_depth.get_future().wait();
  // The search is complete, yet it must hold its move until told.
  EXPECT_TRUE(searcher.running());
  EXPECT_EQ(done_calls, 0);
  searcher.ponderhit();
  searcher.wait();
  EXPECT_EQ(done_calls, 1);
}

TEST(SearchTest, PonderTimeCountsForTheMoveOnTheClockButNotWithAFixedMoveTime) {
  // A minute on the clock: no soft deadline, however the search goes, lies
  // beyond six seconds, and the hard one does.
  SearchLimits minute_clock;
  minute_clock.time[kWhite] = minute_clock.time[kBlack] = 60'000;
  SearchLimits one_second;
  one_second.move_time_ms = 1'000;
  struct Case {
    const char* name;
    SearchLimits start;                  // the ponder search's own timing
    std::optional<SearchLimits> at_hit;  // the timing the ponderhit brings
    bool clock;
  };
  const Case cases[] = {
      {"clock from the start", minute_clock, std::nullopt, true},
      {"fixed move time", one_second, std::nullopt, false},
      // The protocol ponders on the move time and learns the clock with the move.
      {"clock told at the hit", one_second, minute_clock, true},
      {"fixed move time told at the hit", minute_clock, one_second, false},
  };
  ASSERT_LT(plan_clock_move(ClockState{60'000, 0, 0}, 100).soft_ms * 3.2, 6'000);
  ASSERT_GT(plan_clock_move(ClockState{60'000, 0, 0}, 100).hard_ms, 6'000);
  // The clock stands still unless the test moves it, so only the search's
  // own reckoning of its time can end it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto now = std::make_shared<std::atomic<int64_t>>(0);
    Searcher searcher;
    searcher.set_clock_for_testing([now] { return now->load(); });
    SearchLimits limits = c.start;
    limits.ponder = true;
    std::mutex mutex;
    std::condition_variable changed;
    int depth = 0;
    bool hit = false, timed_from_hit = false, done = false;
    searcher.start(
        std::string(Position::kStartFen), {}, limits,
        [&](const SearchInfo& info) {
          std::lock_guard lock(mutex);
          depth = info.depth;
          timed_from_hit = timed_from_hit || (hit && info.time_ms < 1'000);
          changed.notify_all();
        },
        [&](Move, Move) {
          std::lock_guard lock(mutex);
          done = true;
          changed.notify_all();
        });
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::minutes(1), [&] { return depth >= 2; }));
    // Six seconds pondered: past every soft deadline, short of the hard one.
    now->store(6'000);
    hit = true;
    lock.unlock();
    if (c.at_hit)
      searcher.ponderhit(*c.at_hit);
    else
      searcher.ponderhit();
    lock.lock();
    if (c.clock) {
      // The time pondered is the move's: the next iteration is one too many.
      EXPECT_TRUE(changed.wait_for(lock, std::chrono::minutes(1), [&] { return done; }));
    } else {
      // The move's second counts from the hit: it searches on, timed from there.
      changed.wait_for(lock, std::chrono::minutes(1), [&] { return timed_from_hit || done; });
      EXPECT_TRUE(timed_from_hit);
      EXPECT_FALSE(done);
    }
    lock.unlock();
    searcher.stop();
    searcher.wait();
  }
}

TEST(SearchTest, StopAndPonderhitCountForASearchStillWaitingItsTurn) {
  // A large table is being set up when these come: the search has not begun.
  for (const bool ponder : {false, true}) {
    Searcher searcher;
    searcher.set_hash_mb(512);
    std::promise<Move> done;
    SearchLimits limits;
    limits.infinite = !ponder;
    limits.ponder = ponder;
    limits.depth = ponder ? 3 : 0;
    searcher.start(std::string(Position::kStartFen), {}, limits, nullptr,
                   [&done](Move best, Move) { done.set_value(best); });
    if (ponder)
      searcher.ponderhit();
    else
      searcher.stop();
    std::future<Move> best = done.get_future();
    // Without them the search would never report.
    ASSERT_EQ(best.wait_for(std::chrono::minutes(1)), std::future_status::ready) << ponder;
    EXPECT_TRUE(best.get()) << ponder;
    searcher.wait();
    EXPECT_FALSE(searcher.running());
  }
}

TEST(SearchTest, NewStartStopsTheRunningSearchWhichStillReports) {
  Searcher searcher;
  std::atomic<int> done_first{0}, done_second{0};
  SearchLimits infinite;
  infinite.infinite = true;
  searcher.start(std::string(Position::kStartFen), {}, infinite, nullptr,
                 [&](Move, Move) { ++done_first; });
  SearchLimits shallow;
  shallow.depth = 2;
  searcher.start(std::string(Position::kStartFen), {}, shallow, nullptr,
                 [&](Move, Move) { ++done_second; });
  searcher.wait();
  EXPECT_EQ(done_first, 1);
  EXPECT_EQ(done_second, 1);
}

}  // namespace
}  // namespace corvane::engine
