// SPDX-License-Identifier: GPL-3.0-or-later
// Glicko-2 ratings: a rating, its deviation (how uncertain the rating is)
// and its volatility (how much the player's strength swings), updated once
// per rating period from the games of that period, by Glickman's published
// algorithm on the Glicko-2 scale (rating 1500 and deviation 350 map to 0
// and 2.0148 by the factor 173.7178), with the volatility found by the
// Illinois variant of regula falsi.
#pragma once

#include <span>

namespace corvane::rating {

struct Rating {
  double rating = 1500.0;
  double deviation = 350.0;
  double volatility = 0.06;
};

// The system constant tau: how far the volatility may move in one period.
// Glickman suggests 0.3 to 1.2; 0.5 is the usual choice.
inline constexpr double kDefaultTau = 0.5;
// The deviation is never larger than a new player's.
inline constexpr double kMaxDeviation = 350.0;
// Below this deviation a rating counts as established (shown without "?").
inline constexpr double kProvisionalDeviation = 110.0;

// One game of a rating period: the opponent's rating and deviation (its
// volatility plays no part) and the player's score, 1 a win, 0.5 a draw,
// 0 a loss.
struct GameScore {
  double opponent_rating = 1500.0;
  double opponent_deviation = 350.0;
  double score = 0.5;
};

// The player's rating after a period with these games. A period without
// games leaves rating and volatility and widens the deviation (up to
// kMaxDeviation).
Rating rate_period(const Rating& player, std::span<const GameScore> games,
                   double tau = kDefaultTau);

// Whether the rating is still provisional: deviation above kProvisionalDeviation.
inline bool provisional(const Rating& rating) { return rating.deviation > kProvisionalDeviation; }

}  // namespace corvane::rating
