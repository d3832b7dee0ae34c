// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_rating.h"

#include "archive/archive_tags.h"
#include "archive/game_entry.h"
#include "rating/rating_history.h"

namespace corvane::archive {

// Reduces each archived game to a score against the opponent's rating, drops those that lack the
// rated mark, a side, a scorable result or a rating, and hands the rest to the rating module in
// file order.
std::optional<rating::GameScore> rated_score(const notation::PgnGame& game) {
  const GameEntry entry = game_entry(game);
  if (!entry.rated || !entry.user_white) return std::nullopt;
  const auto score = rating::score_of_result(entry.result, *entry.user_white);
  const auto opponent = entry.opponent_rating();
  if (!score || !opponent) return std::nullopt;
  return rating::GameScore{static_cast<double>(*opponent), kEngineRatingDeviation, *score};
}

std::vector<rating::Rating> archive_rating_history(std::span<const notation::PgnGame> games) {
  std::vector<rating::GameScore> scores;
  for (const auto& game : games)
    if (auto score = rated_score(game)) scores.push_back(*score);
  return rating::rating_history(scores);
}

rating::Rating current_rating(std::span<const notation::PgnGame> games) {
  // Relies on the history holding the starting rating even when no game counts, since back() on an
  // empty vector is undefined.
  return archive_rating_history(games).back();
}

}  // namespace corvane::archive
