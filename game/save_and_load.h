// SPDX-License-Identifier: GPL-3.0-or-later
// "Save Game at current positon" and "Load Game": the game file (see
// notation/game_file.h) or, for a name ending in ".pgn", the PGN file
// (game/pgn_game_file.h) written from and read into the game the control
// shows. Messages go to the control's window.
#pragma once

#include "game/game_files.h"

namespace corvane::game {

class GameControl;

// Asks for a name and writes the game up to the shown position under a
// temporary name in the same folder, renamed over the old file only when
// complete, so that a failed save leaves an existing file as it was. A
// cancelled question does nothing. A game from a set-up position is saved
// only as PGN, kSetUpPositionMessage refusing any other name.
void save_game(GameControl& control, const FileNameQuestion& ask_file_name);

// Asks for a name, reads and checks the file and only then replaces the
// game, turning the board to the colour the file names and showing its
// last position; a file that is not taken leaves the game as it was. Only
// a regular file of at most kMaxGameFileBytes is read, and running out of
// memory refuses the file too. A cancelled question does nothing. Without
// the engine library it says so instead.
void load_game(GameControl& control, const FileNameQuestion& ask_file_name);

}  // namespace corvane::game
