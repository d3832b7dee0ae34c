// SPDX-License-Identifier: GPL-3.0-or-later
// The position as the engine is told it when it must play on from a
// position it has not followed.
#pragma once

#include <string>

#include "core/records.h"
#include "game/game.h"

namespace corvane::game {

// "setboard FEN moves M1 M2 ...": the record's start, with the half-move
// clock and move number of the start position text, and its half-moves up
// to the shown one (game.shown_ply of them) in SAN, so that the engine's
// repetition and fifty-move counts go on across a step back or a load.
// White's missing first move leaves the start as it is, en-passant square
// included; a text that cannot be read starts the history afresh after it,
// with the half-move clock at 0. A shown position that the record does not
// lead to is sent alone, as "setboard FEN".
std::string setboard_line(const Game& game, const BoardPosition& shown);

}  // namespace corvane::game
