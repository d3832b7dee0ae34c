// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/recorded_move.h"

#include "core/rules.h"
#include "notation/checked_move.h"

namespace corvane::game {

// Reads a record cell as a result token, a legal move of the given position or neither, and plays
// a move on that position, so cells must be applied in game order.
RecordedMove read_recorded_move(const BoardPosition& position, const std::string& cell) {
  // "-" is also a result token of the reader's: the missing move comes first.
  if (cell == "-") return {};
  if (is_result_token(cell)) return {RecordedKind::kResult};
  const auto move = notation::legal_move_of_text(position, cell, notation::Ambiguity::kFirstRival);
  if (!move) return {};
  return {RecordedKind::kMove, *move};
}

bool apply_recorded_move(BoardPosition& position, const std::string& cell, MoveRec& move) {
  const RecordedMove recorded = read_recorded_move(position, cell);
  if (recorded.kind == RecordedKind::kResult) return false;
  if (recorded.kind == RecordedKind::kMove) {
    move = recorded.move;
    core::make_move(position, move);
  }
  // Also reached for "-" or a cell naming no legal move, with position and move left unchanged.
  return true;
}

}  // namespace corvane::game
