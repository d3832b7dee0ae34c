// SPDX-License-Identifier: GPL-3.0-or-later
// Position text from outside the program (a PGN file's FEN tag, the
// clipboard) read strictly, so that only positions the engine will also
// accept with "setboard" get onto the board. read_fen stays the lenient
// reader of the program's own texts.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/records.h"

namespace corvane::notation {

// A position text that passed every check, written anew: the four fields
// as write_fen writes them (castling rights only where the king and the rook
// stand at home, an en-passant square only where a pawn has just crossed
// it), then the half-move clock and the move number as given.
struct CheckedFen {
  std::string fen;
  BoardPosition position{};
  int halfmove_clock = 0;
  int fullmove_number = 1;
};

// Checks text: the board field with eight ranks of eight squares and the
// twelve piece letters, one king a side, no pawn on the first or last rank,
// no more pieces than promotions can give; "w" or "b"; "-" or some of
// "KQkq"; "-" or a square on the third or sixth rank; optionally the
// half-move clock and the move number (0 reads as 1); nothing after them;
// the side not to move not in check. Gives the checked position, or the
// reason for refusing it in a few words ("the board field has 9 squares
// on rank 2").
std::variant<CheckedFen, std::string> check_fen(std::string_view text);

// write_fen's text of position with the half-move clock and the move number
// given here in place of its "0 1".
std::string fen_with_counters(const BoardPosition& position, int halfmove_clock,
                              int fullmove_number);

}  // namespace corvane::notation
