// SPDX-License-Identifier: GPL-3.0-or-later
// A player's rating over a sequence of rated games. Each game is a rating
// period of its own, so the rating moves after every game, as a player who
// plays one game at a time expects, and the order of the games is the order
// of the periods. A game's result in PGN's words becomes the player's score.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "rating/glicko2.h"

namespace corvane::rating {

// The player's score in a game with that PGN result ("1-0", "0-1",
// "1/2-1/2") when the player had White (player_white) or Black; none for
// "*" or anything else.
std::optional<double> score_of_result(std::string_view result, bool player_white);

// The rating before the first game (start) and after each game: one entry
// more than there are games.
std::vector<Rating> rating_history(std::span<const GameScore> games, const Rating& start = {},
                                   double tau = kDefaultTau);

}  // namespace corvane::rating
