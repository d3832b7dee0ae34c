// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in engine library that exports only two of the six functions, so
// that the program's handling of absent functions can be seen.
#include "core/engine_exports.h"

extern "C" CORVANE_EXPORT void corvane_GetMove(const BoardPosition*, int32_t side, MoveList* list) {
  list->count = 1;
  list->moves[0] = MoveRec{5, 7, 5, 5, 0, 0, 0, 0};
  list->moves[0].promo = static_cast<uint8_t>(side & 0xFF);
}

extern "C" CORVANE_EXPORT int32_t corvane_KingAttacked(const BoardPosition*, int32_t) {
  return 0x10000;  // only the low 16 bits carry the answer
}
