// Move texts: the coordinate move text that names both squares (e2-e4,
// e4xd5, e7-e8=Q, "o-o", "o-o-o"), the short algebraic notation (SAN) of the
// game record (e4, exd5, Nbd7, R1a3, Kxe2, e8=Q, O-O), and the looser move
// texts that engines, people and game files use.
//
// Positions are the position before the move and are only read. Texts are
// UTF-8; character positions count characters, not bytes. No function here
// fails: text of the wrong shape gives the results described below.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records.h"

// --- Writer ---------------------------------------------------------------

// Coordinate move text of move: "o-o" / "o-o-o" for castle 1 / 2, otherwise
// from-square, "x" (to-square occupied or an en-passant capture) or "-",
// to-square, and "=" with the piece letter for a promotion. A castle value
// above 2 or a square off the board gives an empty text; a promotion code
// without a letter (13 and up) adds nothing.
std::string MoveToCoord(const BoardPosition& position, const MoveRec& move);

// The move record of coordinate move text. "0-0"/"o-o" and "0-0-0"/"o-o-o"
// give a castling record with the king's origin only. Missing characters
// count as file a and rank 1, so an empty text reads as a1-a1. At the first
// character that is not the file letter, rank digit or piece letter its place
// asks for, reading stops: the fields read so far are kept, the rest are 0.
MoveRec CoordToMove(const BoardPosition& position, std::string_view coordText);

// SAN of coordinate move text, without a check or mate sign; side (true for
// Black) is the side making the move, whose legal moves decide how a piece
// move is told apart from its rivals (Nbd7, R1a3, Qh4e1). Result tokens come
// back unchanged; "0-0" / "0-0-0" become "o-o" / "o-o-o" and "o-o" / "o-o-o"
// become "O-O" / "O-O-O". Text that cannot be read, or whose from-square holds
// no piece with a letter (empty, or codes 13 to 16), comes back unchanged.
std::string CoordToSAN(const BoardPosition& position, std::string_view coordText, Truth side);

// --- Reader ---------------------------------------------------------------

// Coordinate move text of a move text in any of the dialects: SAN with or
// without "x", ":" as the capture sign, trailing "!?+-,#X", "0-0", the
// letters Z L T D for knight, bishop, rook and queen, e8Q for e8=Q, ed for a
// pawn capture given by files only, and Ng1f3. side is the mover (kTrue for
// Black). Returns the coordinate text, one of the six result tokens "1-0",
// "0-1", "1/2-1/2", "1/2", "-", "˝-˝" unchanged, or an empty text when no
// move fits. Sets Game.MoveTextFailed to 0, or to 1 when the text could not
// be read (only annotation characters, a square off the board); the result is
// then the text as rewritten so far.
std::string SANToCoord(const BoardPosition& position, std::string_view text, Truth side);

// SANToCoord, then the result marker of a result token or CoordToMove of
// the coordinate text (an empty one reads as a1-a1).
MoveRec ParseSANMove(const BoardPosition& position, std::string_view text, Truth side);

// The result marker of a result token ("*" is none), else CoordToMove.
MoveRec ParseCoordMove(const BoardPosition& position, std::string_view coordText);

// True when code is kind or kind + 6, the same piece in either colour.
constexpr Truth IsPieceKind(int code, int kind) {
  return ToTruth(code == kind || code == kind + 6);
}
