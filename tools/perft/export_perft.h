// SPDX-License-Identifier: GPL-3.0-or-later
// Perft through the engine library's rules exports, the way the program
// plays a move: copy the record, apply the move, flip the side to move.
#pragma once

#include <cstdint>
#include <vector>

#include "core/records.h"

namespace corvane::tools {

// Leaf count below position; the last ply is counted from the move list.
uint64_t export_perft(const BoardPosition& position, int depth);

struct ExportDivideEntry {
  MoveRec move;
  uint64_t nodes;
};
std::vector<ExportDivideEntry> export_perft_divide(const BoardPosition& position, int depth);

}  // namespace corvane::tools
