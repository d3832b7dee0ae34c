// Game files in PGN: "Save Game" and "Load Game" take this form when the
// chosen name ends in ".pgn"; every other name keeps the tab-separated
// game file. The file itself is read and written as the game file is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::game {

// True for a name ending in ".pgn", in any case.
bool is_pgn_file_name(std::string_view name);

// The file's lines for the game up to the shown position, dated today.
std::vector<std::string> pgn_file_lines();

// Reads the first game of the file's lines and makes it the game on the
// board. When they hold no sound game the game on the board stays as it
// was, and the result is the message for the user: the fault with its line
// ("Line 12: illegal move Nf6").
std::optional<std::string> load_pgn_lines(const std::vector<std::string>& lines);

}  // namespace corvane::game
