// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/perft.h"

#include "engine/rules/movegen.h"

namespace corvane::engine {

// Walks the tree depth first, undoing each move before the next; at depth 1 it counts the legal
// moves without making them.
uint64_t perft(Position& pos, int depth) {
  if (depth <= 0) return 1;
  if (depth == 1) return count_legal_moves(pos);
  uint64_t nodes = 0;
  // One state per node is enough, because undo_move unlinks it before the next move overwrites it.
  StateInfo st;
  for (const ExtMove& m : MoveList<kLegal>(pos)) {
    pos.do_move(m.move, st);
    nodes += perft(pos, depth - 1);
    pos.undo_move(m.move);
  }
  return nodes;
}

std::vector<DivideEntry> perft_divide(Position& pos, int depth) {
  std::vector<DivideEntry> split;
  StateInfo st;
  for (const ExtMove& m : MoveList<kLegal>(pos)) {
    pos.do_move(m.move, st);
    split.push_back({m.move, perft(pos, depth - 1)});
    pos.undo_move(m.move);
  }
  return split;
}

}  // namespace corvane::engine
