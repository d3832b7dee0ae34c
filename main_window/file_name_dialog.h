// SPDX-License-Identifier: GPL-3.0-or-later
// The file-name question of the game files: the open or save dialog with the
// caller's title and the filters "All Files (*.*)", chosen at first, "PGN
// files (*.pgn)" and "Tab-separated games (*.txt)", opened in the folder of
// the last name chosen (kept in the settings), else the user's documents.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace corvane::main_window {

inline constexpr int16_t kOpenFileDialog = 0;
inline constexpr int16_t kSaveFileDialog = 1;

// Shows the open dialog for kOpenFileDialog and the save dialog for
// kSaveFileDialog (the modes the game file commands ask with), owned by
// owner. Returns the chosen name without NULs or surrounding blanks, or ""
// when the dialog was cancelled or the mode is neither; a chosen name's
// folder is where the next dialog opens.
std::string ask_file_name(int16_t mode, const std::string& title, QWidget* owner = nullptr);

}  // namespace corvane::main_window
