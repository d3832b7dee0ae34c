// SPDX-License-Identifier: GPL-3.0-or-later
// Game files in PGN: "Save Game" and "Load Game" take this form when the
// chosen name ends in ".pgn"; every other name keeps the tab-separated
// game file. The file itself is read and written as the game file is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace corvane::game {

class GameControl;

// True for a name ending in ".pgn", in any case.
bool is_pgn_file_name(std::string_view name);

// The file's lines for the game up to the shown position, dated today;
// none when PGN cannot hold that game (see pgn_game_of_record).
std::optional<std::vector<std::string>> pgn_file_lines(const Game& game);

// Reads the first game of a PGN file's bytes and makes it the game the
// control shows (show_pgn_game). The result is the message for the user:
// when they hold no sound game, the fault with its line ("Line 12: illegal
// move Nf6"), and the game on the board stays as it was; when they hold
// several games, that the first is shown.
std::optional<std::string> load_pgn_text(GameControl& control, std::string_view bytes);

}  // namespace corvane::game
