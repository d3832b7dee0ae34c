// SPDX-License-Identifier: GPL-3.0-or-later
// Records for the export tests, written the way a reader of the tests
// thinks of them: positions as FEN, moves as coordinate text.
#pragma once

#include <string>
#include <string_view>

#include "core/records.h"

namespace corvane::engine::testing {

// The record of a FEN position; epFile as given (the FEN's own field is
// not used, so a test states it where it matters).
BoardPosition record_from_fen(std::string_view fen, uint8_t ep_file = 0);

// "e2e4" as a record move; the other fields as given.
MoveRec move_from_text(std::string_view text, uint8_t castle = 0, uint8_t promo = 0,
                       uint8_t ep_x = 0, uint8_t ep_y = 0);

MoveList legal_moves(const BoardPosition& position, int side);
// The list's entries as "e2e4", "e7e8=5", "o-o" ("castle=1"), "e5d6 ep 4,4".
std::string describe(const MoveRec& move);
bool list_has(const MoveList& list, const MoveRec& move);

}  // namespace corvane::engine::testing
