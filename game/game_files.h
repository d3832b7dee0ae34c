// The texts and the file-name question of "Save Game at current positon"
// and "Load Game" (GameControl::save_game and load_game, in
// save_and_load.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace corvane::game {

inline constexpr const char* kNothingToSaveMessage = "There are no moves. Nothing to save.";
inline constexpr const char* kSetUpPositionMessage =
    "This game began from a set-up position, which only PGN can hold. "
    "Save it under a name ending in \".pgn\".";
// Saving or copying as PGN a record with a cell that names no legal move.
inline constexpr const char* kUnwritableGameMessage =
    "A move of this game cannot be read, so the game cannot be written as PGN.";
inline constexpr const char* kSaveGameTitle = "Enter a file name of your game to save.";
inline constexpr const char* kLoadGameTitle = "Enter a file name of your game to load.";

// Asks the user for a file name: mode 0 to open, 1 to save, with the title;
// "" when the user cancelled.
using FileNameQuestion = std::function<std::string(int16_t mode, const std::string& title)>;

}  // namespace corvane::game
