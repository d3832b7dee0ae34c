// SPDX-License-Identifier: GPL-3.0-or-later
// A game given as text, as the clipboard holds it: a position text (FEN)
// alone, or a PGN game. Both are read with the checks of loading a PGN
// file, so a pasted game gets onto the board only when it is sound.
#pragma once

#include <string_view>

#include "notation/pgn_game.h"

namespace corvane::notation {

// Text of a single line whose first word holds a "/" (and is not the
// result "1/2-1/2") is taken as a position text: the game starts there and
// has no moves yet. Anything else is read as PGN (read_pgn), which also
// takes move text without tags ("1. e4 e5 2. Nf3"). Blanks and line ends
// around the text do not count.
PgnReadResult read_game_text(std::string_view text);

}  // namespace corvane::notation
