// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a side still has the material to mate, for the end of a game on
// time: a flag fall loses, unless the side with time left could not mate
// at all, which draws.
#pragma once

#include <string>

#include "core/records.h"

namespace corvane::game {

// False when the side (black true: Black) has only its king, its king and
// one knight or bishop, or its king and bishops all standing on squares of
// one colour; true for any pawn, rook or queen, two knights, a knight with
// a bishop, or bishops on both colours. The opponent's pieces are not
// looked at (so a mate that needs them to block its own king is not
// counted). Read from the squares alone; no engine library needed.
bool has_mating_material(const BoardPosition& position, bool black);

// The end of a game whose side flagged_black (true: Black) ran out of time
// in position: the PGN result and the words the user reads.
struct FlagFall {
  std::string result;  // "1-0", "0-1", or "1/2-1/2"
  // "White wins on time", "Black wins on time", or the draw's
  // "Draw: Black ran out of time, and White cannot mate" (or the other way)
  std::string message;
};
FlagFall flag_fall(const BoardPosition& position, bool flagged_black);

}  // namespace corvane::game
