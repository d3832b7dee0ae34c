// SPDX-License-Identifier: GPL-3.0-or-later
// The user's rating over the archive's rated games: a game marked
// CorvaneRated, with the user's side, a result and the engine's rating
// (its WhiteElo or BlackElo tag) counts, in the order of the file.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "notation/pgn_game.h"
#include "rating/glicko2.h"

namespace corvane::archive {

// The engine plays at about the rating it is given; how far off it may be.
inline constexpr double kEngineRatingDeviation = 50.0;

// The user's score against the engine's rating, when the game counts.
std::optional<rating::GameScore> rated_score(const notation::PgnGame& game);

// The user's rating before the first rated game and after each.
std::vector<rating::Rating> archive_rating_history(std::span<const notation::PgnGame> games);

// The user's rating now: the history's last.
rating::Rating current_rating(std::span<const notation::PgnGame> games);

}  // namespace corvane::archive
