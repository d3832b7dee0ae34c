#include "tools/perft/export_perft.h"

#include "core/engine_exports.h"

namespace corvane::tools {

namespace {

MoveList LegalMoves(const BoardPosition& position) {
  MoveList list{};
  corvane_GetMove(&position, IsTrue(position.blackToMove) ? 1 : 0, &list);
  return list;
}

BoardPosition AfterMove(const BoardPosition& position, const MoveRec& move) {
  BoardPosition next = position;
  corvane_MakeMove(&next, &move);
  next.blackToMove = Not(next.blackToMove);
  return next;
}

}  // namespace

uint64_t ExportPerft(const BoardPosition& position, int depth) {
  if (depth <= 0) return 1;
  const MoveList list = LegalMoves(position);
  if (depth == 1) return list.count;
  uint64_t nodes = 0;
  for (int i = 0; i < list.count; ++i) nodes += ExportPerft(AfterMove(position, list.moves[i]), depth - 1);
  return nodes;
}

std::vector<ExportDivideEntry> ExportPerftDivide(const BoardPosition& position, int depth) {
  std::vector<ExportDivideEntry> split;
  const MoveList list = LegalMoves(position);
  for (int i = 0; i < list.count; ++i)
    split.push_back({list.moves[i], ExportPerft(AfterMove(position, list.moves[i]), depth - 1)});
  return split;
}

}  // namespace corvane::tools
