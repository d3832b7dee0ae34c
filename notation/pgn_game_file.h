// Game files in PGN: "Save Game" and "Load Game" take this form when the
// chosen name ends in ".pgn"; every other name keeps the tab-separated
// game file.
#pragma once

#include <string>
#include <string_view>

namespace corvane::notation {

// True for a name ending in ".pgn", in any case.
bool is_pgn_file_name(std::string_view name);

// Writes the game up to the shown position to the file, under a temporary
// name renamed over an old file only when complete; false on any failure.
bool save_pgn_file(const std::string& name);

// Reads the file's first game and makes it the game on the board. When the
// file cannot be read or holds no sound game the game on the board stays as
// it was, and the message box says why: the file error message, or the
// fault with its line ("Line 12: illegal move Nf6").
void load_pgn_file(const std::string& name);

}  // namespace corvane::notation
