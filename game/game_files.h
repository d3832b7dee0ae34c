// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and the file-name question of "Save Game at current positon"
// and "Load Game" (GameControl::save_game and load_game, in
// save_and_load.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace corvane::game {

inline constexpr const char* kNothingToSaveMessage = "There are no moves. Nothing to save.";
inline constexpr const char* kSetUpPositionMessage =
    "This game began from a set-up position, which only PGN can hold. "
    "Save it under a name ending in \".pgn\".";
// Saving or copying as PGN a record with a cell that names no legal move.
inline constexpr const char* kUnwritableGameMessage =
    "A move of this game cannot be read, so the game cannot be written as PGN.";
// The most a game file or PGN file may hold; the longest game the record
// can take is a small part of it.
inline constexpr size_t kMaxGameFileBytes = 64 * 1024 * 1024;
// Loading: no ordinary file, too large a file, or too little memory.
inline constexpr const char* kNotAFileMessage =
    "Error! Only a file can be loaded, not a folder, a pipe or a device.";
inline constexpr const char* kFileTooLargeMessage =
    "Error! The file is larger than 64 MB, too large for a game.";
static_assert(kMaxGameFileBytes == 64u << 20, "kFileTooLargeMessage names the size");
inline constexpr const char* kOutOfMemoryMessage =
    "Error! There is not enough memory to load the file.";
// After the first of several games was read: "The file holds 3 games; the
// first is shown." for holder "file".
inline std::string several_games_message(std::string_view holder, int games) {
  return "The " + std::string(holder) + " holds " + std::to_string(games) +
         " games; the first is shown.";
}
inline constexpr const char* kSaveGameTitle = "Enter a file name of your game to save.";
inline constexpr const char* kLoadGameTitle = "Enter a file name of your game to load.";

// Whether a file name is asked for to open a file or to save one.
enum class FileNameMode { kOpen, kSave };

// Asks the user for a file name to open or save, with the title; "" when
// the user cancelled.
using FileNameQuestion = std::function<std::string(FileNameMode mode, const std::string& title)>;

}  // namespace corvane::game
