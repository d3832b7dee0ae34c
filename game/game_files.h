// "Save Game at current positon" and "Load Game": the game file (see
// notation/game_file.h) written from and read into the game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace corvane::game {

inline constexpr const char* kNothingToSaveMessage = "There are no moves. Nothing to save.";
inline constexpr const char* kSetUpPositionMessage =
    "This game began from a set-up position, which only PGN can hold. "
    "Save it under a name ending in \".pgn\".";
inline constexpr const char* kSaveGameTitle = "Enter a file name of your game to save.";
inline constexpr const char* kLoadGameTitle = "Enter a file name of your game to load.";

// Asks the user for a file name: mode 0 to open, 1 to save, with the title;
// "" when the user cancelled.
using FileNameQuestion = std::function<std::string(int16_t mode, const std::string& title)>;

// Asks for a name and writes the game up to the shown position under a
// temporary name in the same folder, renamed over the old file only when
// complete, so that a failed save leaves an existing file as it was.
// Messages go to the window's message box; a cancelled question does nothing.
// A name ending in ".pgn" gets the game as PGN (game/pgn_game_file.h); a
// game from a set-up position is saved only so, kSetUpPositionMessage
// refusing any other name.
void save_game(const FileNameQuestion& ask_file_name);

// Asks for a name, reads and checks the file and only then replaces the
// game, turning the board to the colour the file names and showing its last
// position; a file that is not taken leaves the game as it was. A cancelled
// question does nothing. Without the engine library it says so instead. A
// name ending in ".pgn" is read as PGN.
void load_game(const FileNameQuestion& ask_file_name);

}  // namespace corvane::game
