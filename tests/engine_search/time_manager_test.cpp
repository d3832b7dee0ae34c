// SPDX-License-Identifier: GPL-3.0-or-later
// The time a move may take on a clock: the plan of its soft and hard
// deadlines, and how the soft one moves with the search's progress.
#include "engine/search/time_manager.h"

#include <gtest/gtest.h>

namespace corvane::engine {
namespace {

// The longest any plan may take: the time left less the reserve.
int64_t usable_ms(int64_t left) { return left - clock_reserve_ms(left); }

struct PlanCase {
  const char* name;
  ClockState clock;
  int strength;
  int64_t soft_low, soft_high;  // the soft deadline lies in this range
};

class ClockPlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(ClockPlanTest, AimsAtItsShareAndKeepsTheReserve) {
  const PlanCase& c = GetParam();
  const TimePlan plan = plan_clock_move(c.clock, c.strength);
  EXPECT_GE(plan.soft_ms, c.soft_low);
  EXPECT_LE(plan.soft_ms, c.soft_high);
  EXPECT_LE(plan.soft_ms, plan.hard_ms);
  EXPECT_GE(plan.soft_ms, 1);
  EXPECT_LE(plan.hard_ms, std::max<int64_t>(1, usable_ms(c.clock.left_ms)));
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockPlanTest,
    testing::Values(
        // About a fortieth of the time, plus three quarters of the increment.
        PlanCase{"OneSecondFromTheStart", {1'000, 0, 0}, 100, 18, 25},
        PlanCase{"OneMinute", {60'000, 0, 0}, 100, 1'400, 1'500},
        PlanCase{"ThreeMinutesAndTwoSeconds", {180'000, 2'000, 0}, 100, 5'800, 6'100},
        PlanCase{"TwoSecondsLeftOfThreePlusTwo", {2'000, 2'000, 0}, 100, 1'000, 1'600},
        // The increment comes only after the move: it cannot be spent before.
        PlanCase{"IncrementAboveTheTimeLeft", {300, 5'000, 0}, 100, 1, 300},
        // The last move before the time control may take all that is usable.
        PlanCase{"OneMoveToGo", {10'000, 0, 1}, 100, 9'000, 10'000},
        PlanCase{"FortyMovesToGo", {40'000, 0, 40}, 100, 900, 1'000},
        PlanCase{"FiveMovesToGo", {10'000, 0, 5}, 100, 1'800, 2'000},
        // Within the reserve already: the shortest search, not a loss on time.
        PlanCase{"WithinTheReserve", {60, 0, 0}, 100, 1, 1},
        PlanCase{"NoTimeAtAll", {0, 0, 0}, 100, 1, 1},
        // A weakened level spends a smaller share: the weakest about a third.
        PlanCase{"WeakestLevelOneMinute", {60'000, 0, 0}, 10, 430, 530},
        PlanCase{"MiddleLevelOneMinute", {60'000, 0, 0}, 50, 870, 970}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(ClockPlanTest, NoPlanLeavesLessThanTheReserve) {
  for (int64_t left : {0, 1, 30, 61, 100, 250, 1'000, 5'000, 60'000, 180'000, 7'200'000})
    for (int64_t inc : {0, 100, 2'000, 30'000})
      for (int moves_to_go : {0, 1, 2, 3, 10, 60})
        for (int strength : {1, 10, 50, 99, 100}) {
          const TimePlan plan = plan_clock_move(ClockState{left, inc, moves_to_go}, strength);
          SCOPED_TRACE(testing::Message() << left << "+" << inc << " to go " << moves_to_go
                                          << " strength " << strength);
          EXPECT_GE(plan.soft_ms, 1);
          EXPECT_LE(plan.soft_ms, plan.hard_ms);
          EXPECT_LE(plan.hard_ms, std::max<int64_t>(1, usable_ms(left)));
        }
}

TEST(ClockPlanTest, TheWeakerTheLevelTheLessOfItsTimeItSpends) {
  // The menu's strength percents, weakest first.
  TimePlan before{0, 0};
  for (int strength : {10, 20, 30, 50, 75, 100}) {
    const TimePlan plan = plan_clock_move(ClockState{180'000, 2'000, 0}, strength);
    EXPECT_GT(plan.soft_ms, before.soft_ms) << strength;
    EXPECT_GT(plan.hard_ms, before.hard_ms) << strength;
    before = plan;
  }
}

TEST(ClockPlanTest, TheReserveCoversTheLatenciesAndGrowsWithTheTimeLeft) {
  // Enough for a hundred moves of a millisecond and a half at the end of a game.
  EXPECT_GE(clock_reserve_ms(0), 150);
  EXPECT_LT(clock_reserve_ms(1'000), clock_reserve_ms(10'000));
  EXPECT_LE(clock_reserve_ms(86'400'000), 1'000);
}

// The soft deadline after an iteration, on a minute's clock.
struct ProgressCase {
  const char* name;
  SearchProgress progress;
  double low, high;  // as multiples of the soft deadline of an unremarkable iteration
};

class SoftLimitTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(SoftLimitTest, MovesWithTheSearchsProgressUpToTheHardDeadline) {
  const ProgressCase& c = GetParam();
  SearchLimits limits;
  limits.time[kBlack] = 60'000;
  TimeManager time;
  time.init(limits, kBlack);
  const TimePlan plan = plan_clock_move(ClockState{60'000, 0, 0}, 100);
  ASSERT_EQ(time.soft_ms(), plan.soft_ms);
  ASSERT_EQ(time.hard_ms(), plan.hard_ms);
  const int64_t usual = time.soft_limit(SearchProgress{8, 1, 0, false});
  EXPECT_EQ(usual, plan.soft_ms);
  const int64_t soft = time.soft_limit(c.progress);
  EXPECT_GE(soft, int64_t(c.low * double(usual)));
  EXPECT_LE(soft, int64_t(c.high * double(usual)) + 1);
  EXPECT_LE(soft, plan.hard_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, SoftLimitTest,
    testing::Values(ProgressCase{"Unremarkable", {8, 1, 0, false}, 1.0, 1.0},
                    ProgressCase{"SettledForFiveIterations", {12, 5, 0, false}, 0.4, 0.6},
                    ProgressCase{"BestMoveJustChanged", {12, 0, 0, false}, 1.4, 1.8},
                    // The first iterations change their move all the time.
                    ProgressCase{"ChangedInAShallowIteration", {3, 0, 0, false}, 1.0, 1.0},
                    ProgressCase{"ScoreFellByAPawnAndAHalf", {12, 1, 150, false}, 1.9, 2.0},
                    ProgressCase{"ScoreRose", {12, 1, -300, false}, 1.0, 1.0},
                    ProgressCase{"FailedLow", {12, 1, 10, true}, 1.5, 1.6},
                    // Everything at once: the furthest the soft deadline moves.
                    ProgressCase{"ChangedAndFalling", {12, 0, 500, true}, 3.0, 3.3}),
    [](const testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST(SoftLimitTest, AFixedMoveTimeIsSpentWhateverTheProgress) {
  SearchLimits limits;
  limits.move_time_ms = 500;
  limits.time[kWhite] = 60'000;  // the move time rules
  TimeManager time;
  time.init(limits, kWhite, 10);
  EXPECT_FALSE(time.on_the_clock());
  EXPECT_EQ(time.hard_ms(), time.soft_ms());
  EXPECT_GE(time.hard_ms(), 490);
  EXPECT_LE(time.hard_ms(), 500);
  for (const SearchProgress& p :
       {SearchProgress{12, 6, 0, false}, SearchProgress{12, 0, 300, true}})
    EXPECT_EQ(time.soft_limit(p), time.soft_ms());
}

TEST(SoftLimitTest, ReadsOnlyTheSideToMovesClock) {
  SearchLimits limits;
  limits.time[kWhite] = 1'000;
  limits.time[kBlack] = 60'000;
  TimeManager time;
  time.init(limits, kWhite);
  EXPECT_EQ(time.hard_ms(), plan_clock_move(ClockState{1'000, 0, 0}, 100).hard_ms);
  time.init(limits, kBlack);
  EXPECT_EQ(time.hard_ms(), plan_clock_move(ClockState{60'000, 0, 0}, 100).hard_ms);
  // Without a time limit there is no deadline at all.
  time.init(SearchLimits{}, kWhite);
  EXPECT_FALSE(time.has_deadline());
}

}  // namespace
}  // namespace corvane::engine
