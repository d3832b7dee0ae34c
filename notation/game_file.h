// SPDX-License-Identifier: GPL-3.0-or-later
// The game file: the game up to the shown position as a small tab-separated
// table in Windows-1252, every line ended by CR LF:
//
//   TAB "White(You)" TAB "Black"      (or TAB "White" TAB "Black(You)")
//   "1." TAB white move TAB black move
//   "2." TAB ...
//
// one line per full move, the move texts as the game record holds them; when
// the shown position follows a White move, the last line's Black field is
// empty. The draw token "˝-˝" is stored as the bytes BD 2D BD.
//
// A file is taken only when it has at least one move line and every move
// replays legally from the start position. Lines read may end in CR LF, LF
// or a lone CR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "notation/move_row.h"

namespace corvane::notation {

inline constexpr const char* kFileErrorMessage = "Error!";
inline constexpr const char* kIllegalMoveMessage = "File corrupted. Illegal move";

// The lines of the file (Windows-1252 bytes, without line ends) for the
// first shown_ply half-moves of rows (row 0 unused; a missing cell counts as
// empty), the user playing White when user_plays_white is true.
std::vector<std::string> game_file_lines(const std::vector<MoveRow>& rows, bool user_plays_white,
                                         int shown_ply);

// A game file that has been read and checked.
struct LoadedGame {
  bool user_plays_white = true;
  std::vector<MoveRow> rows = std::vector<MoveRow>(1);  // like the game record: row 0 unused
  int ply_count = 0;
};

// Reads the file's bytes and replays every move from the standard start
// position through the rules services. Gives the game, or the message for
// the user: kIllegalMoveMessage for a line whose number is not the next one
// or a move that does not replay, kFileErrorMessage for a file without a
// move line or a move line with fewer than three fields.
std::variant<LoadedGame, std::string> read_game_file(std::string_view bytes);

}  // namespace corvane::notation
