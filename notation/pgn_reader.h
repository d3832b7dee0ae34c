// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the first game of PGN text: its tags, its start position (the FEN
// tag, checked as position text from outside) and the moves of its main
// line, each checked against the legal moves as it is played, with their
// annotations: the comment after a move (its "[%eval]" and "[%clk]" and
// free text), its first NAG or move glyph and its first variation, whose
// moves are kept when all are legal. Move numbers, nested variations and
// what the annotations do not hold are passed over, and so is what follows
// the first game. The first fault ends the reading, and the result names
// the line it lies on; annotations are never a fault.
#pragma once

#include <string_view>

#include "notation/pgn_game.h"

namespace corvane::notation {

// The longest main line taken, in half-moves: the game record counts them
// in 16 bits, with room for a missing first White move and a result.
inline constexpr int kPgnMaxPlies = 32000;

// The game or the first fault: malformed tags, a tag given twice, a FEN
// tag that does not pass check_fen (or SetUp "1" without one), a move that
// is not legal or not told apart from its rivals, a result inside a
// variation or one that differs from the Result tag, a variation or comment
// that is not closed, bytes that are not PGN text, a main line longer than
// kPgnMaxPlies, or text that holds no game at all. A game without a result
// in its move text takes the Result tag's, or "*".
PgnReadResult read_pgn(std::string_view text);

// How many games the text holds, counted by their tokens without playing
// their moves: a game begins with its tags or its first move and ends with
// its result or with the next game's tags. Counting stops where the text
// stops being PGN; the game that holds the fault counts.
int pgn_game_count(std::string_view text);

}  // namespace corvane::notation
