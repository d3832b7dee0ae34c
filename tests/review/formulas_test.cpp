// SPDX-License-Identifier: GPL-3.0-or-later
// The formulas at known values: winning chances on lichess's curve, the
// evaluation turned to White's view, a move's accuracy and a game's.
#include <gtest/gtest.h>

#include "review/accuracy.h"
#include "review/evaluation.h"
#include "review/winning_chance.h"

namespace corvane::review {
namespace {

TEST(WinningChance, FollowsTheCurveWithinTheCeiling) {
  const struct {
    int centipawns;
    double chance;
  } cases[] = {
      {0, 50},         {100, 59.1026},  {-100, 40.8974}, {300, 75.1126},   {-300, 24.8874},
      {1000, 97.5447}, {-1000, 2.4553}, {5000, 97.5447}, {-40000, 2.4553},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(winning_chance(c.centipawns), c.chance, 1e-4) << c.centipawns;
}

TEST(WinningChance, OfAnEvaluationForEitherSide) {
  EXPECT_NEAR(winning_chance(Evaluation::of_centipawns(300), true), 75.1126, 1e-4);
  EXPECT_NEAR(winning_chance(Evaluation::of_centipawns(300), false), 24.8874, 1e-4);
  // A mate counts as the ceiling for its side, however far it is.
  EXPECT_NEAR(winning_chance(Evaluation::of_mate(7, true), true), 97.5447, 1e-4);
  EXPECT_NEAR(winning_chance(Evaluation::of_mate(0, false), true), 2.4553, 1e-4);
  EXPECT_NEAR(winning_chance(Evaluation::of_mate(1, false), false), 97.5447, 1e-4);
}

TEST(Evaluation, SideToMoveScoresTurnToWhitesView) {
  const struct {
    const char* name;
    bool mate;
    int value;
    bool white_to_move;
    Evaluation expected;
  } cases[] = {
      {"White to move, ahead", false, 50, true, Evaluation::of_centipawns(50)},
      {"Black to move, ahead", false, 50, false, Evaluation::of_centipawns(-50)},
      {"Black to move, behind", false, -120, false, Evaluation::of_centipawns(120)},
      {"White mates", true, 3, true, Evaluation::of_mate(3, true)},
      {"Black mates", true, 2, false, Evaluation::of_mate(2, false)},
      {"White to move is mated", true, -4, true, Evaluation::of_mate(4, false)},
      {"Black to move is mated", true, -1, false, Evaluation::of_mate(1, true)},
      {"White is mate on the board", true, 0, true, Evaluation::of_mate(0, false)},
      {"Black is mate on the board", true, 0, false, Evaluation::of_mate(0, true)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Evaluation::of_side_to_move(c.mate, c.value, c.white_to_move), c.expected) << c.name;
}

TEST(Evaluation, OurEnginesScoresAreScaledToTheCurve) {
  EXPECT_EQ(Evaluation::of_engine_score(false, 100, true), Evaluation::of_centipawns(120));
  EXPECT_EQ(Evaluation::of_engine_score(false, 100, false), Evaluation::of_centipawns(-120));
  EXPECT_EQ(Evaluation::of_engine_score(false, -37, true), Evaluation::of_centipawns(-44));
  // Mates are moves, not centipawns.
  EXPECT_EQ(Evaluation::of_engine_score(true, 3, false), Evaluation::of_mate(3, false));
}

TEST(Evaluation, CeiledCentipawns) {
  EXPECT_EQ(Evaluation::of_centipawns(345).ceiled_centipawns(), 345);
  EXPECT_EQ(Evaluation::of_centipawns(-2500).ceiled_centipawns(), -kCentipawnCeiling);
  EXPECT_EQ(Evaluation::of_mate(12, true).ceiled_centipawns(), kCentipawnCeiling);
  EXPECT_EQ(Evaluation::of_mate(0, false).ceiled_centipawns(), -kCentipawnCeiling);
}

TEST(MoveAccuracy, FallsWithTheWinningChanceLost) {
  const struct {
    double before, after, accuracy;
  } cases[] = {
      {50, 50, 100},       {40, 60, 100},  // a gain loses nothing
      {50, 49.9, 99.5517}, {50, 40, 63.5826},
      {50, 20, 24.7756},   {97.5, 2.5, 0},  // held at 0, not below
  };
  for (const auto& c : cases)
    EXPECT_NEAR(move_accuracy(c.before, c.after), c.accuracy, 1e-3)
        << c.before << " -> " << c.after;
}

TEST(GameAccuracy, PerfectPlayIsAHundredForBoth) {
  const GameAccuracy accuracy = game_accuracy({50, 55, 55, 60, 60, 65}, false);
  EXPECT_DOUBLE_EQ(accuracy.white, 100);
  EXPECT_DOUBLE_EQ(accuracy.black, 100);
}

// White: a perfect move in a calm window (weight 0.5, the floor) and a drop
// of 30 in a sharp one (weight 12, the ceiling of a spread of 15): the mean
// of the weighted mean (27.785) and the harmonic mean (39.712).
TEST(GameAccuracy, WeighsMovesByVolatilityAndTakesTheHarmonicMean) {
  const GameAccuracy accuracy = game_accuracy({50, 50, 50, 20, 20}, false);
  EXPECT_NEAR(accuracy.white, 33.7484, 1e-3);
  EXPECT_DOUBLE_EQ(accuracy.black, 100);
  // The same chances with Black to move first swap the sides' moves.
  const GameAccuracy swapped = game_accuracy({50, 50, 50, 80, 80}, true);
  EXPECT_NEAR(swapped.black, 33.7484, 1e-3);
  EXPECT_DOUBLE_EQ(swapped.white, 100);
}

TEST(GameAccuracy, OneMoveAtZeroDoesNotZeroTheGame) {
  std::vector<double> chances(42, 50);
  chances.back() = 2.5;  // the last move, White's 21st, walks into mate
  const GameAccuracy accuracy = game_accuracy(chances, false);
  EXPECT_GT(accuracy.white, 10);
  EXPECT_LT(accuracy.white, 90);
  EXPECT_DOUBLE_EQ(accuracy.black, 100);
}

TEST(GameAccuracy, NoMovesNoFigure) {
  EXPECT_DOUBLE_EQ(game_accuracy({}, false).white, 0);
  EXPECT_DOUBLE_EQ(game_accuracy({50}, false).black, 0);
  // One move: Black has none.
  const GameAccuracy one = game_accuracy({50, 50}, false);
  EXPECT_DOUBLE_EQ(one.white, 100);
  EXPECT_DOUBLE_EQ(one.black, 0);
}

}  // namespace
}  // namespace corvane::review
