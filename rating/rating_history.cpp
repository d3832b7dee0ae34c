// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/rating_history.h"

namespace corvane::rating {

// Turns results into scores for one side, and chains rate_period over games so that each period
// starts from the rating the one before returned.
std::optional<double> score_of_result(std::string_view result, bool player_white) {
  if (result == "1/2-1/2") return 0.5;
  if (result == "1-0") return player_white ? 1.0 : 0.0;
  if (result == "0-1") return player_white ? 0.0 : 1.0;
  return std::nullopt;
}

std::vector<Rating> rating_history(std::span<const GameScore> games, const Rating& start,
                                   double tau) {
  // With start in first, history.back() is valid from the first game on.
  std::vector<Rating> history{start};
  for (const GameScore& game : games)
    history.push_back(rate_period(history.back(), {&game, 1}, tau));
  return history;
}

}  // namespace corvane::rating
