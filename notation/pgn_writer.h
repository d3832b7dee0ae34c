// SPDX-License-Identifier: GPL-3.0-or-later
// PGN in the export form: the seven-tag roster (Event, Site, Date, Round,
// White, Black, Result) in that order, SetUp "1" and FEN for a game that
// starts from another position than the standard one, the game's other
// tags, a blank line, the move text with move numbers and the result, and
// a blank line. A move's annotations follow it: its NAG (a glyph for 1 to
// 6: "Nf3??"; else "$14"), its comment ("{ [%eval -2.50] [%clk 0:04:58]
// text }") and its variation ("( 12. Bd3 Nf6 13. O-O )"), and the start's
// evaluation comes before the first move. Move text lines hold at most 79
// characters, so every line fits 80 columns, but for a word of a comment
// longer than that. Plain text: the writer checks no moves.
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
