// SPDX-License-Identifier: GPL-3.0-or-later
// Glicko-2: the published worked example, a period without games, the
// volatility's response to a surprise, a rating over games one period each,
// and a result as a score.
#include "rating/glicko2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rating/rating_history.h"

namespace corvane::rating {
namespace {

// Glickman's example: 1500/200/0.06 meets 1400/30 (won), 1550/100 and
// 1700/300 (lost), tau 0.5.
const std::vector<GameScore> kExampleGames{{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}};
const Rating kExamplePlayer{1500, 200, 0.06};

TEST(Glicko2, MatchesThePublishedWorkedExample) {
  const Rating rated = rate_period(kExamplePlayer, kExampleGames, 0.5);
  EXPECT_NEAR(rated.rating, 1464.06, 0.01);
  EXPECT_NEAR(rated.deviation, 151.52, 0.01);
  EXPECT_NEAR(rated.volatility, 0.05999, 0.00001);
}

TEST(Glicko2, APeriodWithoutGamesWidensTheDeviationUpToANewPlayers) {
  const Rating idle = rate_period(kExamplePlayer, {});
  EXPECT_EQ(idle.rating, 1500);
  EXPECT_EQ(idle.volatility, 0.06);
  // sqrt(phi^2 + sigma^2) on the Glicko-2 scale, back in rating points.
  EXPECT_NEAR(idle.deviation, std::hypot(200 / 173.7178, 0.06) * 173.7178, 1e-9);
  EXPECT_GT(idle.deviation, 200);

  EXPECT_EQ(rate_period({1500, 349.9, 0.06}, {}).deviation, kMaxDeviation);
}

TEST(Glicko2, WinAndLossAgainstAnEqualMoveTheRatingAlikeAndADrawNot) {
  const Rating player{1600, 120, 0.06};
  const GameScore equal{1600, 120, 0};
  const Rating won = rate_period(player, std::vector<GameScore>{{1600, 120, 1}});
  const Rating lost = rate_period(player, std::vector<GameScore>{equal});
  const Rating drawn = rate_period(player, std::vector<GameScore>{{1600, 120, 0.5}});
  EXPECT_GT(won.rating, 1600 + 10);
  EXPECT_NEAR(won.rating - 1600, 1600 - lost.rating, 1e-6);
  EXPECT_NEAR(drawn.rating, 1600, 1e-6);
  EXPECT_LT(won.deviation, player.deviation);  // a game is information
  EXPECT_NEAR(won.deviation, lost.deviation, 1e-9);
}

TEST(Glicko2, ASurpriseRaisesTheVolatilityAndAnExpectedResultDoesNot) {
  const Rating player{1500, 50, 0.06};
  // Far beyond what the rating expects: many wins against much stronger
  // players (the iteration's branch with delta^2 above phi^2 + v).
  const std::vector<GameScore> upsets(10, GameScore{2100, 50, 1});
  const Rating surprised = rate_period(player, upsets);
  EXPECT_GT(surprised.volatility, 0.06 + 1e-4);
  EXPECT_GT(surprised.rating, 1600);
  // A result that is exactly what was expected lowers it a little.
  const Rating expected = rate_period(player, std::vector<GameScore>{{1500, 50, 0.5}});
  EXPECT_LT(expected.volatility, 0.06);
  EXPECT_GT(expected.volatility, 0.0599);
}

TEST(RatingHistory, EachGameIsAPeriodOfItsOwnInOrder) {
  const std::vector<Rating> history = rating_history(kExampleGames, kExamplePlayer);
  ASSERT_EQ(history.size(), 4u);
  EXPECT_EQ(history[0].rating, kExamplePlayer.rating);
  Rating step = kExamplePlayer;
  for (size_t i = 0; i < kExampleGames.size(); ++i) {
    step = rate_period(step, std::span(&kExampleGames[i], 1));
    EXPECT_EQ(history[i + 1].rating, step.rating) << i;
    EXPECT_EQ(history[i + 1].deviation, step.deviation) << i;
  }
  EXPECT_EQ(rating_history({}).size(), 1u);
  EXPECT_EQ(rating_history({}).front().deviation, 350);
}

TEST(RatingHistory, AResultIsTheScoreOfTheSidePlayed) {
  struct Case {
    const char* result;
    std::optional<double> white, black;
  };
  const Case cases[] = {
      {"1-0", 1.0, 0.0}, {"0-1", 0.0, 1.0}, {"1/2-1/2", 0.5, 0.5},
      {"*", {}, {}},     {"1/2", {}, {}},   {"", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(score_of_result(c.result, true), c.white) << c.result;
    EXPECT_EQ(score_of_result(c.result, false), c.black) << c.result;
  }
}

}  // namespace
}  // namespace corvane::rating
