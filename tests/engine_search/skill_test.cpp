// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/skill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <random>

#include "engine/rules/movegen.h"
#include "tests/engine_search/search_fixture.h"

namespace corvane::engine {
namespace {

using testing::search_to_depth;
using testing::SearchResult;
using testing::start_search;

// The strength percent of Levels 1 to 6.
constexpr int kLevels[] = {10, 20, 30, 50, 75, 100};

// Root moves with the given scores, sorted as the search leaves them.
std::vector<RootMove> root_moves(std::initializer_list<Value> scores) {
  std::vector<RootMove> moves;
  int i = 0;
  for (Value v : scores) {
    RootMove rm;
    rm.move = Move(Square(kA2 + i), Square(kA3 + i));
    rm.score = v;
    moves.push_back(rm);
    ++i;
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
  return moves;
}

Move nth_move(int i) { return Move(Square(kA2 + i), Square(kA3 + i)); }

double share_played(const Skill& skill, const std::vector<RootMove>& searched,
                    const std::vector<RootMove>& first_look, Move move) {
  std::mt19937_64 rng(11);
  constexpr int kPicks = 4000;
  int played = 0;
  for (int i = 0; i < kPicks; ++i) played += skill.pick(searched, first_look, rng) == move;
  return double(played) / kPicks;
}

TEST(SkillTest, FullStrengthPlaysTheBestMove) {
  const Skill skill(100);
  std::mt19937_64 rng(1);
  const auto searched = root_moves({50, 45, 40, -300});
  const auto first_look = root_moves({0, 0, 0, 900});
  for (int i = 0; i < 100; ++i) EXPECT_EQ(skill.pick(searched, first_look, rng), nth_move(0));
}

TEST(SkillTest, WeakerLevelsLapseIntoAGoodLookingMistakeMoreOften) {
  // The third move looks best at first sight, but the search finds it loses
  // a piece. Every level below full strength falls for it now and then, a
  // weaker one more often; none plays the clearly worse move that does not
  // even look good.
  const auto searched = root_moves({50, 40, -250, -260});
  const auto first_look = root_moves({20, 10, 90, -400});
  double previous = 1.0;
  for (int percent : kLevels) {
    const Skill skill(percent);
    const double trap = share_played(skill, searched, first_look, nth_move(2));
    EXPECT_LT(share_played(skill, searched, first_look, nth_move(3)), 0.001) << percent;
    if (skill.full_strength()) {
      EXPECT_EQ(trap, 0.0);
    } else {
      EXPECT_GT(trap, 0.005) << percent;
      EXPECT_LT(trap, 0.6) << percent;
    }
    EXPECT_LT(trap, previous) << percent;
    previous = trap;
  }
}

TEST(SkillTest, AmongSoundMovesTheBestIsPlayedMostAndMoreSoHigherUp) {
  const auto searched = root_moves({30, 20, 5});
  const auto first_look = root_moves({30, 20, 5});
  double previous = 0.0;
  for (int percent : kLevels) {
    const double best = share_played(Skill(percent), searched, first_look, nth_move(0));
    EXPECT_GT(best, 0.4) << percent;
    EXPECT_GE(best, previous) << percent;
    previous = best;
  }
  EXPECT_EQ(previous, 1.0);
}

TEST(SkillTest, AFoundMateIsNeverThrownAway) {
  const auto searched = root_moves({mate_in(3), 200, -500});
  const auto first_look = root_moves({0, 300, 900});
  for (int percent : kLevels) {
    std::mt19937_64 rng(5);
    const Skill skill(percent);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(skill.pick(searched, first_look, rng), nth_move(0));
  }
}

TEST(SkillTest, ASearchStoppedBeforeScoringAnythingStillGivesAMove) {
  const auto searched = root_moves({-kValueInfinite, -kValueInfinite});
  for (int percent : kLevels) {
    std::mt19937_64 rng(2);
    EXPECT_EQ(Skill(percent).pick(searched, {}, rng), nth_move(0)) << percent;
  }
}

TEST(SkillTest, CandidatesAreTheBestLookingMovesCapturesAndChecksFirst) {
  // Every move looks equal at first sight; the knight can take the queen
  // and the rook can give check.
  std::deque<StateInfo> states(1);
  Position pos;
  ASSERT_TRUE(pos.set_fen("4k3/8/8/8/1N6/3q4/8/R3K3 w - - 0 1", states.back()));
  std::vector<RootMove> first_look;
  for (const ExtMove& e : MoveList<kLegal>(pos)) {
    RootMove rm;
    rm.move = e.move;
    rm.score = 0;
    first_look.push_back(rm);
  }
  const Move capture = move_from_uci(pos, "b4d3"), check = move_from_uci(pos, "a1a8");
  for (int percent : kLevels) {
    const std::vector<Move> moves = Skill(percent).candidates(pos, first_look);
    ASSERT_GE(moves.size(), 2u) << percent;
    EXPECT_LT(moves.size(), first_look.size()) << percent;
    EXPECT_TRUE((moves[0] == capture && moves[1] == check) ||
                (moves[0] == check && moves[1] == capture))
        << percent;
  }
}

TEST(SkillTest, HigherLevelsLookDeeperAtFirstSight) {
  int previous = 0;
  for (int percent : kLevels) {
    EXPECT_GE(Skill(percent).sight_depth(), previous) << percent;
    previous = Skill(percent).sight_depth();
  }
  EXPECT_EQ(Skill(kLevels[0]).sight_depth(), 1);
  EXPECT_GE(Skill(50).sight_depth(), 3);  // far enough to see a mate in two
}

struct MateCase {
  const char* name;
  const char* fen;
  const char* mate;  // the first move of the mate
  int moves;         // mate in this many
};

// Mates every level must find: a mate in one always; a mate in two from
// Level 4 up, which sees that far at first sight. The lower levels may miss
// a mate in two whose first move they do not consider.
const MateCase kMates[] = {
    {"BackRank", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "d1d8", 1},
    {"BackRankBesideAFreeKnight", "6k1/5ppp/8/8/8/8/5PPP/n2R2K1 w - - 0 1", "d1d8", 1},
    {"BlackOnTheFirstRank", "3r2k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", "d8d1", 1},
    {"QueenTakesOnF7", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
     "h5f7", 1},
    {"QuietQueenMove", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2", "d8h4", 1},
    {"SmotheredKing", "6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1", "g5f7", 1},
    {"Promotion", "k7/2P5/1K6/8/8/8/8/8 w - - 0 1", "c7c8q", 1},
    {"KnightSacrificeWithCheck",
     "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1", "d5f6", 2},
    {"QueenSacrificeOnTheBackRank", "3r2k1/5ppp/8/8/8/8/4QPPP/4R1K1 w - - 0 1", "e2e8", 2},
};

TEST(SkillTest, EveryLevelFindsTheMatesItIsMeantToSee) {
  for (int percent : kLevels) {
    for (const MateCase& c : kMates) {
      if (c.moves == 2 && percent < 50) continue;
      // Several tries: the levels' choices are random, their mates must not be.
      for (int attempt = 0; attempt < 3; ++attempt) {
        Searcher searcher;
        searcher.set_skill(percent);
        const SearchResult r = search_to_depth(searcher, c.fen, 6);
        EXPECT_EQ(move_to_uci(r.best), c.mate) << c.name << " at " << percent;
        EXPECT_EQ(r.score(), mate_in(2 * c.moves - 1)) << c.name << " at " << percent;
      }
    }
  }
}

TEST(SkillTest, AWeakenedLevelPlaysALegalMoveFromItsCandidates) {
  // A quiet middlegame: whatever the level chooses is legal, and its
  // report shows the search it ran.
  const std::string fen = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R1BQ1RK1 w - - 0 9";
  std::deque<StateInfo> states(1);
  Position pos;
  ASSERT_TRUE(pos.set_fen(fen, states.back()));
  for (int percent : kLevels) {
    Searcher searcher;
    searcher.set_skill(percent);
    const SearchResult r = search_to_depth(searcher, fen, 5);
    EXPECT_EQ(r.done_calls, 1);
    EXPECT_TRUE(MoveList<kLegal>(pos).contains(r.best)) << percent;
    ASSERT_FALSE(r.infos.empty()) << percent;
    EXPECT_EQ(r.infos.back().depth, 5) << percent;
  }
}

// A clock that moves one millisecond each time it is read.
SearchClock ticking_clock(std::shared_ptr<std::atomic<int64_t>> now) {
  return [now] { return now->fetch_add(1) + 1; };
}

TEST(SkillTest, AForcedMoveStillTakesTheLevelsMinimumTime) {
  for (int percent : {10, 100}) {
    auto now = std::make_shared<std::atomic<int64_t>>(0);
    Searcher searcher;
    searcher.set_skill(percent);
    searcher.set_clock_for_testing(ticking_clock(now));
    SearchLimits limits;
    limits.move_time_ms = 100;
    limits.min_time_ms = 50;
    SearchResult r;
    start_search(searcher, "8/8/8/8/4k3/8/6r1/7K w - - 0 1", {}, limits, r);  // Kxg2 is forced
    searcher.wait();
    EXPECT_EQ(move_to_uci(r.best), "h1g2") << percent;
    EXPECT_GE(now->load(), limits.min_time_ms) << percent;
    EXPECT_LE(now->load(), limits.move_time_ms + 3) << percent;
  }
}

TEST(SkillTest, OnAClockTheFirstLookLeavesTheCandidatesTime) {
  // A clock that moves a tenth of a second at each look: the first look at
  // every move would run to the hard deadline. It must stop at half the
  // time aimed at, so that the candidates are searched deeper than the two
  // iterations of a search stopped at its start.
  const std::string fen = "r1bq1rk1/pp2nppp/2n1p3/3pP3/2pP4/P1P2N2/2P1BPPP/R1BQK2R w KQ - 0 9";
  for (int percent : {30, 75}) {
    auto now = std::make_shared<std::atomic<int64_t>>(0);
    Searcher searcher;
    searcher.set_skill(percent);
    searcher.set_clock_for_testing([now] { return now->fetch_add(100) + 100; });
    SearchLimits limits;
    limits.time[kWhite] = limits.time[kBlack] = 60'000;
    SearchResult r;
    start_search(searcher, fen, {}, limits, r);
    searcher.wait();
    EXPECT_TRUE(r.best) << percent;
    ASSERT_FALSE(r.infos.empty()) << percent;
    EXPECT_GT(r.infos.back().depth, 2) << percent;
  }
}

}  // namespace
}  // namespace corvane::engine
