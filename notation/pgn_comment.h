// SPDX-License-Identifier: GPL-3.0-or-later
// The annotations of a move as PGN text: the commands of its comment
// ("[%eval 0.35]", "[%clk 0:04:58]") beside the free text, and the move
// glyphs that readers take for NAGs ("!", "?", "!!", "??", "!?", "?!").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "notation/pgn_game.h"

namespace corvane::notation {

// "0.35", "-2.50" (pawns, two decimals), "#3", "#-3"; "#0" and "#-0" for
// a position that is mate.
std::string eval_text(const PgnEval& eval);

// The evaluation of an "[%eval ...]" value: pawns with or without a sign
// and decimals (rounded to centipawns), or "#" and the signed moves to
// mate; anything after a comma (a depth some write) is passed over. None
// for other text.
std::optional<PgnEval> eval_of_text(std::string_view text);

// Reads a comment's text into annotation: the first "[%eval]" and
// "[%clk]" it has not yet, the other commands passed over, and the rest
// added to its free text with its blanks and line ends made single spaces.
// A malformed command is passed over, and so is one not closed by "]",
// to the comment's end.
void read_comment(std::string_view text, PgnMoveAnnotation& annotation);

// The comment annotation writes, without its braces: its evaluation, its
// clock and its free text (braces made parentheses, "[%" made "[ %" so that
// it starts no command), blank-separated; "" when it has none of them.
std::string comment_text(const PgnMoveAnnotation& annotation);

// The NAG of a move glyph ("??" 4), or 0 for other text.
int nag_of_glyph(std::string_view glyph);


}  // namespace corvane::notation
