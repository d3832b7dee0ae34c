// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a game record as the game file and the record hold it: the
// label ("1."), White's move and Black's move.
#pragma once

#include <array>
#include <string>

namespace corvane::notation {

using MoveRow = std::array<std::string, 3>;

}  // namespace corvane::notation
