// SPDX-License-Identifier: GPL-3.0-or-later
// PGN in the export form: the seven-tag roster (Event, Site, Date, Round,
// White, Black, Result) in that order, SetUp "1" and FEN for a game that
// starts from another position than the standard one, the game's other
// tags, a blank line, the move text with move numbers and the result, and
// a blank line. Move text lines hold at most 79 characters, so every line
// fits 80 columns. Plain text: the writer checks no moves.
#pragma once

#include <string>
#include <vector>

#include "notation/pgn_game.h"

namespace corvane::notation {

inline constexpr int kPgnLineLimit = 79;

// The lines of the game, without line ends; the last is the blank line.
std::vector<std::string> pgn_lines(const PgnGame& game);

// The lines each ended by a line feed, as the clipboard takes them.
std::string pgn_text(const PgnGame& game);

}  // namespace corvane::notation
