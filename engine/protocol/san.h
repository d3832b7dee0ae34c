// SPDX-License-Identifier: GPL-3.0-or-later
// Moves in short algebraic notation for the text protocol: the engine writes
// its own moves in SAN and reads the opponent's in SAN or coordinate form.
#pragma once

#include <string>
#include <string_view>

#include "engine/rules/position.h"
#include "engine/rules/types.h"

namespace corvane::engine {

// SAN of the legal move m of pos, with "+" for check and "#" for mate:
// e4, exd5, Nbd7, R1a3, Qh4xe1, e8=Q, O-O. pos is unchanged on return
// (the move is made and taken back to see whether it mates).
std::string move_to_san(Position& pos, Move m);

// The legal move of pos that text names, or Move::none() when no legal
// move or more than one fits. Accepted: SAN with or without its capture
// sign and with more disambiguation than needed (Ng1f3), trailing "+",
// "#", "!" and "?", a promotion with or without "=" (e8=Q, e8Q), castling
// as O-O, 0-0 or o-o, and coordinate forms (e2e4, e7e8q, e2-e4, e1g1).
Move move_from_san(const Position& pos, std::string_view text);

}  // namespace corvane::engine
