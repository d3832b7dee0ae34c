// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/perft/export_perft.h"

#include "core/engine_exports.h"

namespace corvane::tools {

namespace {

MoveList legal_moves(const BoardPosition& position) {
  MoveList list{};
  corvane_GetMove(&position, position.black_to_move() ? 1 : 0, &list);
  return list;
}

// Works on a copy, so the caller's record is unchanged when its loop tries the next move. The flip
// matters because legal_moves picks the colour from the record.
BoardPosition after_move(const BoardPosition& position, const MoveRec& move) {
  BoardPosition next = position;
  corvane_MakeMove(&next, &move);
  next.flip_side_to_move();
  return next;
}

}  // namespace

uint64_t export_perft(const BoardPosition& position, int depth) {
  if (depth <= 0) return 1;
  const MoveList list = legal_moves(position);
  // One legal move is one leaf here, so the last ply is counted without being played: with 20 root
  // moves, depth 2 plays 20 moves and sums 20 list counts.
  if (depth == 1) return list.count;
  uint64_t nodes = 0;
  for (int i = 0; i < list.count; ++i)
    nodes += export_perft(after_move(position, list.moves[i]), depth - 1);
  return nodes;
}

std::vector<ExportDivideEntry> export_perft_divide(const BoardPosition& position, int depth) {
  std::vector<ExportDivideEntry> split;
  const MoveList list = legal_moves(position);
  // At depth 1 each entry counts 1, from export_perft at depth 0.
  for (int i = 0; i < list.count; ++i)
    split.push_back({list.moves[i], export_perft(after_move(position, list.moves[i]), depth - 1)});
  return split;
}

}  // namespace corvane::tools
