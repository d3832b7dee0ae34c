// Position text (FEN): one line for a whole position, with sixteen piece
// letters "PNBRQKpnbrqkVvDd" for the codes 1 to 16.
#pragma once

#include <string>
#include <string_view>

#include "core/records.h"

// Fills position from text, leniently: the board field's letters and digit
// runs fill squares a8, b8, ... h1 in order, whatever the rank separators
// say, and squares the text does not reach keep their contents; only "w"
// gives White to move; the castling field is searched for "KQ", "K", "Q"
// (and "kq", "k", "q"); of the en-passant field only the file is read. A
// text that ends after the board field gives Black to move, no rights and no
// en-passant file. The bytes of the record that are not squares are never
// written.
void ReadFEN(std::string_view text, BoardPosition& position);

// The position line with all six fields; the half-move clock is always 0 and
// the move number always 1.
std::string MakeFEN(const BoardPosition& position);
