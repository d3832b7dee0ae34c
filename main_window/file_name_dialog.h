// SPDX-License-Identifier: GPL-3.0-or-later
// The file-name question of the game files: the open or save dialog with the
// caller's title and the filters "All Files (*.*)", chosen at first, "PGN
// files (*.pgn)" and "Tab-separated games (*.txt)", opened in the folder of
// the last name chosen (kept in the settings), else the user's documents.
#pragma once

#include <string>

#include "game/game_files.h"

class QWidget;

namespace corvane::main_window {

// Shows the open or the save dialog, owned by owner. Returns the chosen
// name without NULs or surrounding blanks, or "" when the dialog was
// cancelled; a chosen name's folder is where the next dialog opens.
std::string ask_file_name(game::FileNameMode mode, const std::string& title,
                          QWidget* owner = nullptr);

}  // namespace corvane::main_window
