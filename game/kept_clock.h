// SPDX-License-Identifier: GPL-3.0-or-later
// A game's clock kept with it as PGN in the games file, and found again: the
// TimeControl tag and the clock readings of archive/clock_history.h.
#pragma once

#include <vector>

#include "game/game_clock.h"
#include "notation/pgn_game.h"

namespace corvane::game {

// Sets game's TimeControl tag from the clock's control and keeps its
// readings; an untimed clock writes "-" and keeps none.
void keep_clock(notation::PgnGame& game, const GameClock& clock);

// Each half-move's "[%clk]": the mover's time left once it had moved, for
// the half-moves the clock has timed; the clocks of any later ones are
// dropped. annotations grows to the half-moves timed when it is shorter.
void keep_move_clocks(std::vector<notation::PgnMoveAnnotation>& annotations,
                      const GameClock& clock);

// The clock the game kept, stopped at its last half-move: its control from
// the TimeControl tag, the first move's side from its start position, its
// readings from the games file's tags. Untimed when the tag is missing or
// not one read_pgn_time_control reads; at the control's start for each
// half-move when the readings are missing.
GameClock kept_clock(const notation::PgnGame& game);

}  // namespace corvane::game
