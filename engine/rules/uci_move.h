// SPDX-License-Identifier: GPL-3.0-or-later
// Moves as coordinate text: "e2e4", "e7e8q", castling as the king's move
// ("e1g1"); "0000" for the null move.
#pragma once

#include <string>
#include <string_view>

#include "engine/rules/position.h"
#include "engine/rules/types.h"

namespace corvane::engine {

std::string move_to_uci(Move m);
std::string square_name(Square s);
// The legal move of pos that the text names, or Move::none().
Move move_from_uci(const Position& pos, std::string_view text);

}  // namespace corvane::engine
