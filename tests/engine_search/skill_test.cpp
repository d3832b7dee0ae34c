#include <gtest/gtest.h>

#include <random>

#include "engine/search/skill.h"

namespace corvane::engine {
namespace {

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
  return moves;
}

TEST(SkillTest, FullStrengthPlaysTheBestMoveWithoutLimits) {
  Skill skill(100);
  std::mt19937_64 rng(1);
  EXPECT_EQ(skill.plan().depth, 0);
  const auto moves = root_moves({50, 45, 40, 30});
  for (int i = 0; i < 100; ++i) EXPECT_EQ(skill.pick(moves, rng), moves[0].move);
}

TEST(SkillTest, LowerLevelsSearchLessDeep) {
  int previous_depth = 0;
  for (int percent : {1, 10, 20, 30, 50, 75, 99}) {
    const SkillPlan plan = Skill(percent).plan();
    EXPECT_GT(plan.depth, 0) << percent;
    EXPECT_GE(plan.depth, previous_depth) << percent;
    previous_depth = plan.depth;
  }
  EXPECT_LT(Skill(10).plan().depth, Skill(75).plan().depth);
}

TEST(SkillTest, WeakLevelsVaryButNeverGiveAwayAQueen) {
  // Move 3 loses a queen; the others are close. The weakest level
  // sometimes prefers a close second but never the blunder.
  const auto moves = root_moves({20, 5, -900, -10});
  std::mt19937_64 rng(7);
  Skill weakest(1);
  int not_best = 0;
  for (int i = 0; i < 2000; ++i) {
    const Move m = weakest.pick(moves, rng);
    EXPECT_NE(m, moves[2].move);
    not_best += m != moves[0].move;
  }
  EXPECT_GT(not_best, 100);
  EXPECT_LT(not_best, 1900);
}

TEST(SkillTest, HigherLevelsPickTheBestMoveMoreOften) {
  const auto moves = root_moves({30, 0, -20, -40});
  int previous_best = -1;
  for (int percent : {10, 50, 90}) {
    std::mt19937_64 rng(3);
    const Skill skill(percent);
    int best = 0;
    for (int i = 0; i < 4000; ++i) best += skill.pick(moves, rng) == moves[0].move;
    EXPECT_GT(best, previous_best) << percent;
    previous_best = best;
  }
}

TEST(SkillTest, AForcedMateIsNeverThrownAway) {
  const auto moves = root_moves({mate_in(3), 200, 150, 100});
  std::mt19937_64 rng(5);
  Skill weakest(1);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(weakest.pick(moves, rng), moves[0].move);
}

}  // namespace
}  // namespace corvane::engine
