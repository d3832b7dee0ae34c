// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/accuracy.h"

#include <algorithm>
#include <cmath>

namespace corvane::review {
namespace {

constexpr double kMinWeight = 0.5;
constexpr double kMaxWeight = 12;
// A move counts at least this in the harmonic mean, so that one move at 0
// does not make the whole figure 0.
constexpr double kHarmonicFloor = 1;

double standard_deviation(std::vector<double>::const_iterator first,
                          std::vector<double>::const_iterator last) {
  const double count = static_cast<double>(last - first);
  double mean = 0;
  for (auto it = first; it != last; ++it) mean += *it;
  mean /= count;
  double squares = 0;
  for (auto it = first; it != last; ++it) squares += (*it - mean) * (*it - mean);
  return std::sqrt(squares / count);
}

// The weight of each move: the spread of the winning chances in its window.
// The first moves, before a whole window lies behind them, share the first.
std::vector<double> volatility_weights(const std::vector<double>& chances) {
  const int positions = static_cast<int>(chances.size());
  const int window = std::clamp(positions / 10, 2, 8);
  std::vector<double> weights;
  const auto weight_at = [&](int start) {
    return std::clamp(standard_deviation(chances.begin() + start, chances.begin() + start + window),
                      kMinWeight, kMaxWeight);
  };
  for (int i = 0; i < window - 2; ++i) weights.push_back(weight_at(0));
  for (int start = 0; start + window <= positions; ++start) weights.push_back(weight_at(start));
  return weights;
}

struct SideMeans {
  double weighted_sum = 0;
  double weights = 0;
  double reciprocals = 0;
  int moves = 0;

  void add(double accuracy, double weight) {
    weighted_sum += accuracy * weight;
    weights += weight;
    reciprocals += 1 / std::max(accuracy, kHarmonicFloor);
    ++moves;
  }
  double figure() const {
    if (moves == 0) return 0;
    return (weighted_sum / weights + moves / reciprocals) / 2;
  }
};

}  // namespace

double move_accuracy(double win_before, double win_after) {
  if (win_after >= win_before) return 100;
  const double raw = 103.1668 * std::exp(-0.04354 * (win_before - win_after)) - 3.1669;
  return std::clamp(raw, 0.0, 100.0);
}

GameAccuracy game_accuracy(const std::vector<double>& white_win_chances, bool black_moves_first) {
  if (white_win_chances.size() < 2) return {};
  const std::vector<double> weights = volatility_weights(white_win_chances);
  SideMeans white, black;
  for (size_t i = 0; i + 1 < white_win_chances.size(); ++i) {
    const bool white_moved = (i % 2 == 0) != black_moves_first;
    const double before = white_win_chances[i], after = white_win_chances[i + 1];
    if (white_moved)
      white.add(move_accuracy(before, after), weights[i]);
    else
      black.add(move_accuracy(100 - before, 100 - after), weights[i]);
  }
  return {white.figure(), black.figure()};
}

}  // namespace corvane::review
