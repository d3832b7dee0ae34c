// SPDX-License-Identifier: GPL-3.0-or-later
// The clocks of a game kept with it in the games file: the exact reading
// after the last half-move in the CorvaneClock tag, so that a restored game
// goes on with the clocks it had. The readings before it are not kept:
// a restored game's earlier readings are the start's.
#pragma once

#include <span>
#include <vector>

#include "archive/archive_tags.h"
#include "notation/pgn_game.h"

namespace corvane::archive {

// Keeps the clock readings history ([0] the start, [k] after half-move k)
// with game; an empty history removes them.
void write_clock_history(notation::PgnGame& game, std::span<const ClockReading> history);

// The readings back, one more than the game has half-moves: [0] start,
// the last the CorvaneClock tag's, those between as the one before them.
// Empty when the game keeps no clock.
std::vector<ClockReading> read_clock_history(const notation::PgnGame& game,
                                             const ClockReading& start);

}  // namespace corvane::archive
