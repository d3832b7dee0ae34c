// SPDX-License-Identifier: GPL-3.0-or-later
// Game files in PGN: "Save Game" and "Load Game" take this form when the
// chosen name ends in ".pgn"; every other name keeps the tab-separated
// game file. The file itself is read and written as the game file is; the
// game is read into the board by GameControl::load_pgn_text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace corvane::game {

// True for a name ending in ".pgn", in any case.
bool is_pgn_file_name(std::string_view name);

// The file's lines for the game up to the shown position, dated today;
// none when PGN cannot hold that game (see pgn_game_of_record).
std::optional<std::vector<std::string>> pgn_file_lines(const Game& game);

}  // namespace corvane::game
