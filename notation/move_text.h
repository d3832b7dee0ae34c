// SPDX-License-Identifier: GPL-3.0-or-later
// Move texts: the coordinate move text that names both squares (e2-e4,
// e4xd5, e7-e8=Q, "o-o", "o-o-o"), the short algebraic notation (SAN) of the
// game record (e4, exd5, Nbd7, R1a3, Kxe2, e8=Q, O-O), and the looser move
// texts that engines, people and game files use.
//
// Positions are the position before the move and are only read. Texts are
// UTF-8; character positions count characters, not bytes. No function here
// fails: text of the wrong shape gives the results described below.
#pragma once

#include <string>
#include <string_view>

#include "core/records.h"

namespace corvane::notation {

// --- Writer ---------------------------------------------------------------

// Coordinate move text of move: "o-o" / "o-o-o" for castle 1 / 2, otherwise
// from-square, "x" (to-square occupied or an en-passant capture) or "-",
// to-square, and "=" with the piece letter for a promotion. A castle value
// above 2 or a square off the board gives an empty text; a promotion code
// without a letter (13 and up) adds nothing.
std::string move_to_coord(const BoardPosition& position, const MoveRec& move);

// The move record of coordinate move text. "0-0"/"o-o" and "0-0-0"/"o-o-o"
// give a castling record with the king's origin only. Missing characters
// count as file a and rank 1, so an empty text reads as a1-a1. At the first
// character that is not the file letter, rank digit or piece letter its place
// asks for, reading stops: the fields read so far are kept, the rest are 0.
MoveRec coord_to_move(const BoardPosition& position, std::string_view coord_text);

// SAN of coordinate move text, without a check or mate sign; black tells
// whether Black makes the move, whose legal moves decide how a piece move is
// told apart from its rivals (Nbd7, R1a3, Qh4e1). Result tokens come back
// unchanged; "0-0" / "0-0-0" become "o-o" / "o-o-o" and "o-o" / "o-o-o"
// become "O-O" / "O-O-O". Text that cannot be read, or whose from-square holds
// no piece with a letter (empty, or codes 13 to 16), comes back unchanged.
std::string coord_to_san(const BoardPosition& position, std::string_view coord_text, bool black);

// --- Reader ---------------------------------------------------------------

// What the reader made of a move text: the coordinate text, and whether the
// text could not be read at all (only annotation characters, a square off
// the board), in which case coord is the text as rewritten so far.
struct MoveTextReading {
  std::string coord;
  bool unreadable = false;
};

// Coordinate move text of a move text in any of the dialects: SAN with or
// without "x", ":" as the capture sign, trailing "!?+-,#X", "0-0", the
// letters Z L T D for knight, bishop, rook and queen, e8Q for e8=Q, ed for a
// pawn capture given by files only, and Ng1f3. black tells whether Black is
// the mover. The coordinate text is one of the six result tokens "1-0",
// "0-1", "1/2-1/2", "1/2", "-", "˝-˝" unchanged, or empty when no move fits.
MoveTextReading read_move_text(const BoardPosition& position, std::string_view text, bool black);

// read_move_text, then the result marker of a result token or coord_to_move
// of the coordinate text (an empty one reads as a1-a1).
MoveRec parse_move_text(const BoardPosition& position, std::string_view text, bool black);

// The result marker of a result token ("*" is none), else coord_to_move.
MoveRec parse_coord_move(const BoardPosition& position, std::string_view coord_text);

// True when code is kind or kind + 6, the same piece in either colour.
constexpr bool is_piece_kind(int code, int kind) { return code == kind || code == kind + 6; }

}  // namespace corvane::notation
