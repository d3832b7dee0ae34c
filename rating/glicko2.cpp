// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/glicko2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane::rating {
namespace {

// Ratings and deviations on the Glicko-2 scale are these many rating
// points per unit, around 1500.
constexpr double kScale = 173.7178;
constexpr double kCentre = 1500.0;
// The volatility iteration stops when its bracket is this narrow.
constexpr double kTolerance = 0.000001;

// How much an opponent's uncertainty phi damps the weight of the game.
double damping(double phi) {
  return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (std::numbers::pi * std::numbers::pi));
}

// The expected score against an opponent mu_j, phi_j.
double expected_score(double mu, double mu_j, double g_j) {
  return 1.0 / (1.0 + std::exp(-g_j * (mu - mu_j)));
}

// The new volatility: the root of f by the Illinois variant of regula
// falsi, on x = ln(sigma^2).
double new_volatility(double sigma, double phi, double v, double delta, double tau) {
  const double a = std::log(sigma * sigma);
  const double phi2 = phi * phi, delta2 = delta * delta;
  auto f = [&](double x) {
    const double ex = std::exp(x);
    const double d = phi2 + v + ex;
    return ex * (delta2 - phi2 - v - ex) / (2.0 * d * d) - (x - a) / (tau * tau);
  };
  double lower = a, upper;
  if (delta2 > phi2 + v) {
    upper = std::log(delta2 - phi2 - v);
  } else {
    int k = 1;
    while (f(a - k * tau) < 0) ++k;
    upper = a - k * tau;
  }
  double f_lower = f(lower), f_upper = f(upper);
  while (std::abs(upper - lower) > kTolerance) {
    const double c = lower + (lower - upper) * f_lower / (f_upper - f_lower);
    const double f_c = f(c);
    if (f_c * f_upper <= 0) {
      lower = upper;
      f_lower = f_upper;
    } else {
      f_lower /= 2.0;
    }
    upper = c;
    f_upper = f_c;
  }
  return std::exp(lower / 2.0);
}

}  // namespace

Rating rate_period(const Rating& player, std::span<const GameScore> games, double tau) {
  const double mu = (player.rating - kCentre) / kScale;
  const double phi = player.deviation / kScale;
  const double sigma = player.volatility;
  if (games.empty()) {
    const double widened = std::sqrt(phi * phi + sigma * sigma) * kScale;
    return {player.rating, std::min(widened, kMaxDeviation), sigma};
  }

  double information = 0.0, improvement = 0.0;  // 1/v and delta/v
  for (const GameScore& game : games) {
    const double mu_j = (game.opponent_rating - kCentre) / kScale;
    const double g_j = damping(game.opponent_deviation / kScale);
    const double e = expected_score(mu, mu_j, g_j);
    information += g_j * g_j * e * (1.0 - e);
    improvement += g_j * (game.score - e);
  }
  const double v = 1.0 / information;
  const double delta = v * improvement;

  const double sigma_new = new_volatility(sigma, phi, v, delta, tau);
  const double phi_star = std::sqrt(phi * phi + sigma_new * sigma_new);
  const double phi_new = 1.0 / std::sqrt(1.0 / (phi_star * phi_star) + 1.0 / v);
  const double mu_new = mu + phi_new * phi_new * improvement;
  return {mu_new * kScale + kCentre, std::min(phi_new * kScale, kMaxDeviation), sigma_new};
}

}  // namespace corvane::rating
