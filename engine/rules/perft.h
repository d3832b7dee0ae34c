// SPDX-License-Identifier: GPL-3.0-or-later
// Perft: the number of leaf positions of the legal-move tree, counting the
// last ply in bulk. The tree is walked with do_move/undo_move, as the
// search walks it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/rules/position.h"
#include "engine/rules/types.h"

namespace corvane::engine {

uint64_t perft(Position& pos, int depth);

struct DivideEntry {
  Move move;
  uint64_t nodes;
};
// The perft split by root move, in generation order.
std::vector<DivideEntry> perft_divide(Position& pos, int depth);

}  // namespace corvane::engine
