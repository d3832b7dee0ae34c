// Writing a played move into the game record: its check or mate sign, the
// choice between following the record and cutting it when the move is played
// from an earlier position, the cell, the status line and the ply counters.
#pragma once

#include <string>

#include "core/records.h"

namespace corvane::game {

// Records the move given as coordinate text (as move_to_coord writes it) made
// in current_game().position by its side to move, and advances the shown half-move. From
// an earlier position, the move recorded next only advances the shown half-move and
// keeps the rest of the record; any other move cuts the record after the
// shown position and becomes its last entry. The caller applies the move
// to the position afterwards.
void commit_move(const std::string& text);

// "#" when the move mates, "+" when it checks, else "" (also for a text
// holding "#" or a result token, without asking the library).
std::string move_check_sign(const std::string& text);

}  // namespace corvane::game
