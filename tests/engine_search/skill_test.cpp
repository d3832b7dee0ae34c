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

double share_played(const Skill& skill, const std::vector<RootMove>& searched, Move move) {
  std::mt19937_64 rng(11);
  constexpr int kPicks = 4000;
  int played = 0;
  for (int i = 0; i < kPicks; ++i) played += skill.pick(searched, rng) == move;
  return double(played) / kPicks;
}

TEST(SkillTest, FullStrengthPlaysTheBestMove) {
  const Skill skill(100);
  std::mt19937_64 rng(1);
  const auto searched = root_moves({50, 45, 40, -300});
  for (int i = 0; i < 100; ++i) EXPECT_EQ(skill.pick(searched, rng), nth_move(0));
}

TEST(SkillTest, AmongMovesOfAboutEqualWorthTheBestIsPlayedMostAndMoreSoHigherUp) {
  const auto searched = root_moves({30, 20, 5});
  double previous = 0.0;
  for (int percent : kLevels) {
    const double best = share_played(Skill(percent), searched, nth_move(0));
    // More than an even share; with noise in the judgement, less than all.
    EXPECT_GT(best, 0.34) << percent;
    EXPECT_LT(best, Skill(percent).noise() > 0 ? 0.95 : 1.01) << percent;
    EXPECT_GE(best, previous) << percent;
    previous = best;
  }
  EXPECT_EQ(previous, 1.0);
}

TEST(SkillTest, AMoveTheLevelSeesToBeClearlyWorseIsNeverPlayed) {
  // The second move gives away a piece as the level's own search sees it;
  // the first wins one.
  const auto searched = root_moves({20, -280, -300});
  const auto free_piece = root_moves({330, 20, 0});
  for (int percent : kLevels) {
    EXPECT_EQ(share_played(Skill(percent), searched, nth_move(0)), 1.0) << percent;
    EXPECT_EQ(share_played(Skill(percent), free_piece, nth_move(0)), 1.0) << percent;
  }
}

TEST(SkillTest, AFoundMateIsNeverThrownAway) {
  const auto searched = root_moves({mate_in(3), mate_in(3) - 2, 200});
  for (int percent : kLevels) {
    std::mt19937_64 rng(5);
    const Skill skill(percent);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(skill.pick(searched, rng), nth_move(0));
  }
}

TEST(SkillTest, ASearchStoppedBeforeScoringAnythingStillGivesAMove) {
  const auto searched = root_moves({-kValueInfinite, -kValueInfinite});
  for (int percent : kLevels) {
    std::mt19937_64 rng(2);
    EXPECT_EQ(Skill(percent).pick(searched, rng), nth_move(0)) << percent;
  }
}

// Every legal move of pos as a first look's root moves, all scored alike.
std::vector<RootMove> every_move(const Position& pos) {
  std::vector<RootMove> moves;
  for (const ExtMove& e : MoveList<kLegal>(pos)) {
    RootMove rm;
    rm.move = e.move;
    rm.score = 0;
    moves.push_back(rm);
  }
  return moves;
}

TEST(SkillTest, CandidatesAreTheBestLookingMovesCapturesAndChecksFirst) {
  // Every move looks equal at first sight; the knight can take the queen
  // and the rook can give check.
  std::deque<StateInfo> states(1);
  Position pos;
  ASSERT_TRUE(pos.set_fen("4k3/8/8/8/1N6/3q4/8/R3K3 w - - 0 1", states.back()));
  const std::vector<RootMove> first_look = every_move(pos);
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

// The traits a strength shows, to compare strengths by.
struct Traits {
  int sight, min_depth, max_depth;
  double noise, glance;
};
Traits traits(const Skill& skill) {
  const auto horizon = [](int depth) { return depth == 0 ? 1000 : depth; };  // 0: none
  return {skill.sight_depth(), horizon(skill.min_depth()), horizon(skill.max_depth()),
          skill.noise(), skill.glance_share()};
}

// Each trait of b is at least as strong as a's.
void expect_no_weaker(const Traits& a, const Traits& b, const std::string& what) {
  EXPECT_GE(b.sight, a.sight) << what;
  EXPECT_GE(b.min_depth, a.min_depth) << what;
  EXPECT_GE(b.max_depth, a.max_depth) << what;
  EXPECT_LE(b.noise, a.noise) << what;
  EXPECT_LE(b.glance, a.glance) << what;
}

TEST(SkillTest, HigherLevelsLookDeeperAndFullStrengthHasNoHorizon) {
  for (size_t i = 0; i + 1 < std::size(kLevels); ++i) {
    const Skill lower(kLevels[i]), higher(kLevels[i + 1]);
    if (higher.full_strength()) break;
    expect_no_weaker(traits(lower), traits(higher), "level " + std::to_string(i + 2));
    // One of the horizons reaches further.
    EXPECT_TRUE(higher.max_depth() > lower.max_depth() || higher.min_depth() > lower.min_depth())
        << kLevels[i + 1];
    EXPECT_GE(higher.min_depth(), higher.sight_depth()) << kLevels[i + 1];
  }
  std::mt19937_64 rng(3);
  EXPECT_EQ(Skill(100).depth(rng), 0);
  EXPECT_EQ(Skill(100).glances(rng), false);
  EXPECT_EQ(Skill(kLevels[0]).max_depth(), 1);  // a mate in one and a free piece, no more
  EXPECT_GE(Skill(50).min_depth(), 3);          // far enough to see a mate in two
}

TEST(SkillTest, AHorizonIsTheUsualOneOrThatOfACloserLook) {
  for (int percent : kLevels) {
    const Skill skill(percent);
    if (skill.full_strength()) continue;
    std::mt19937_64 rng(percent);
    int usual = 0, closer = 0;
    for (int i = 0; i < 400; ++i) {
      const int depth = skill.depth(rng);
      usual += depth == skill.min_depth();
      closer += depth == skill.max_depth();
      ASSERT_TRUE(depth == skill.min_depth() || depth == skill.max_depth()) << percent;
    }
    if (skill.min_depth() < skill.max_depth()) {
      EXPECT_GT(usual, 0) << percent;
      EXPECT_GT(closer, 0) << percent;
    }
  }
}

TEST(SkillTest, AHigherRatingIsNeverWeakerAndTheEndsAreClamped) {
  Skill previous;
  previous.set_rating(Skill::kMinRating);
  EXPECT_FALSE(previous.full_strength());
  for (int rating = Skill::kMinRating + 50; rating <= Skill::kMaxRating; rating += 50) {
    Skill skill;
    skill.set_rating(rating);
    expect_no_weaker(traits(previous), traits(skill), "rating " + std::to_string(rating));
    previous = skill;
  }
  EXPECT_TRUE(previous.full_strength());  // the top of the scale plays at full strength

  Skill below, bottom, above, top;
  below.set_rating(100);
  bottom.set_rating(Skill::kMinRating);
  above.set_rating(5000);
  top.set_rating(Skill::kMaxRating);
  expect_no_weaker(traits(below), traits(bottom), "800 against 100");
  expect_no_weaker(traits(bottom), traits(below), "100 against 800");
  EXPECT_TRUE(above.full_strength());
  EXPECT_TRUE(top.full_strength());
}

TEST(SkillTest, AGlanceMissesAThreatButNeverPutsThePieceWhereItIsTaken) {
  // The pawn on d6 attacks the knight on e5. The first look sees that
  // every move but the knight's loses it; a glance does not look at the
  // other side's threats, only at where its own piece lands.
  std::deque<StateInfo> states(1);
  Position pos;
  ASSERT_TRUE(pos.set_fen("4k3/8/3p4/4N3/8/8/PPP5/4K3 w - - 0 1", states.back()));
  std::vector<RootMove> first_look = every_move(pos);
  for (RootMove& rm : first_look) rm.score = rm.move.from() == kE5 ? 0 : -300;
  std::stable_sort(first_look.begin(), first_look.end(),
                   [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
  std::mt19937_64 rng(7);
  int knight_left = 0;
  for (int i = 0; i < 400; ++i) {
    const Move m = Skill(kLevels[0]).pick_at_a_glance(pos, first_look, rng);
    ASSERT_TRUE(MoveList<kLegal>(pos).contains(m));
    EXPECT_TRUE(pos.see_ge(m, 0)) << move_to_uci(m);  // not Nc6, Nd7 or Nf7
    knight_left += m.from() != kE5;
  }
  EXPECT_GT(knight_left, 0);
}

TEST(SkillTest, EveryLevelBelowFullStrengthGlancesNowAndThen) {
  for (int percent : kLevels) {
    std::mt19937_64 rng(4);
    int glances = 0;
    for (int i = 0; i < 1000; ++i) glances += Skill(percent).glances(rng);
    if (percent == 100) {
      EXPECT_EQ(glances, 0);
    } else {
      EXPECT_GT(glances, 0) << percent;
      EXPECT_LT(glances, 500) << percent;  // most moves are searched
    }
  }
}

struct MateCase {
  const char* name;
  const char* fen;
  const char* mate;  // the first move of the mate
  int moves;         // mate in this many
};

// Mates every level must find: a mate in one always (a glance sees it too);
// a mate in two at full strength. A level may miss a mate in two: beyond
// its horizon or at a glance.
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
      // A level may play any move at a glance, which sees no mate in two.
      if (c.moves == 2 && percent < 100) continue;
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

struct FreePieceCase {
  const char* name;
  const char* fen;
  const char* capture;
};

// Material left en prise, which every level sees and takes.
const FreePieceCase kFreePieces[] = {
    {"QueenLeftEnPrise", "rnb1kbnr/pppp1ppp/8/4p3/3qP3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 4", "f3d4"},
    {"RookOnTheOpenFile", "r3k3/1pp5/8/8/8/8/5PPP/R5K1 w - - 0 1", "a1a8"},
    {"PawnTakesAKnight", "4k3/pp6/3p4/4N3/8/8/5PPP/6K1 b - - 0 1", "d6e5"},
};

TEST(SkillTest, EveryLevelTakesAFreePiece) {
  for (int percent : kLevels) {
    for (const FreePieceCase& c : kFreePieces) {
      for (int attempt = 0; attempt < 3; ++attempt) {
        Searcher searcher;
        searcher.set_skill(percent);
        const SearchResult r = search_to_depth(searcher, c.fen, 6);
        EXPECT_EQ(move_to_uci(r.best), c.capture) << c.name << " at " << percent;
      }
    }
  }
}

// A glance sees what a move takes and a mate it gives.
TEST(SkillTest, AGlanceTakesAFreePieceAndGivesAMateInOne) {
  std::vector<std::pair<const char*, const char*>> cases;  // the position, the move
  for (const MateCase& c : kMates)
    if (c.moves == 1) cases.emplace_back(c.fen, c.mate);
  for (const FreePieceCase& c : kFreePieces) cases.emplace_back(c.fen, c.capture);
  for (int percent : kLevels) {
    for (const auto& [fen, move] : cases) {
      std::deque<StateInfo> states(1);
      Position pos;
      ASSERT_TRUE(pos.set_fen(fen, states.back())) << fen;
      const std::vector<RootMove> first_look = every_move(pos);
      std::mt19937_64 rng(9);
      for (int i = 0; i < 100; ++i)
        ASSERT_EQ(move_to_uci(Skill(percent).pick_at_a_glance(pos, first_look, rng)), move)
            << fen << " at " << percent;
    }
  }
}

TEST(SkillTest, AWeakenedLevelPlaysALegalMoveToItsOwnDepth) {
  // A quiet middlegame: whatever the level chooses is legal, and its
  // report shows the search it ran, no deeper than its horizon.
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
    const Skill skill(percent);
    const int depth = r.infos.back().depth;
    if (skill.full_strength()) {
      EXPECT_EQ(depth, 5);
    } else {
      // A glance searches one ply only to have the moves scored.
      EXPECT_TRUE(depth == 1 || depth >= std::min(skill.min_depth(), 5)) << percent;
      EXPECT_LE(depth, std::min(skill.max_depth(), 5)) << percent;
    }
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
  // iterations of a search stopped at its start. A level plays some moves
  // at a glance, a one-ply look by design, so the deepest of a few moves
  // counts (all of them glances: about 0.3^8).
  const std::string fen = "r1bq1rk1/pp2nppp/2n1p3/3pP3/2pP4/P1P2N2/2P1BPPP/R1BQK2R w KQ - 0 9";
  for (int percent : {30, 75}) {
    int deepest = 0;
    for (int move = 0; move < 8 && deepest <= 2; ++move) {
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
      deepest = std::max(deepest, r.infos.back().depth);
    }
    EXPECT_GT(deepest, 2) << percent;
  }
}

}  // namespace
}  // namespace corvane::engine
