// SPDX-License-Identifier: GPL-3.0-or-later
// Position text (FEN): one line for a whole position, with sixteen piece
// letters "PNBRQKpnbrqkVvDd" for the codes 1 to 16.
#pragma once

#include <string>
#include <string_view>

#include "core/records.h"

namespace corvane::notation {

inline constexpr std::string_view kStandardStartFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Fills position from text, leniently: the board field's letters and digit
// runs fill squares a8, b8, ... h1 in order, whatever the rank separators
// say, and squares the text does not reach keep their contents; only "w"
// gives White to move; the castling field is searched for "KQ", "K", "Q"
// (and "kq", "k", "q"); of the en-passant field only the file is read. A
// text that ends after the board field gives Black to move, no rights and no
// en-passant file. The bytes of the record that are not squares are never
// written.
void read_fen(std::string_view text, BoardPosition& position);

// The position line with all six fields; the half-move clock is always 0 and
// the move number always 1.
std::string write_fen(const BoardPosition& position);

}  // namespace corvane::notation
