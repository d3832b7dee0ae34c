// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules.h"

#include "core/engine_library.h"

namespace corvane::core {

MoveList legal_moves(const BoardPosition& position, bool black) {
  // Zeroed first: a library that cannot be called leaves a count of 0.
  MoveList list{};
  engine_library::generate_moves(&position, black ? 1 : 0, &list);
  return list;
}

bool king_in_check(const BoardPosition& position, bool black) {
  // Only the low 16 bits of the answer carry the truth value.
  return static_cast<Truth>(engine_library::king_attacked(&position, black ? -1 : 0)) != 0;
}

void make_move(BoardPosition& position, const MoveRec& move) {
  engine_library::make_move(&position, &move);
}

}  // namespace corvane::core
