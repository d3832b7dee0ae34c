// The game record: the move texts of the current game in current_game().record, one
// row per full move (label, White's move, Black's move; row 0 unused), and
// the game-over flag (game_over).
//
// Half-move i (from 1) lives in row (i + 1) / 2, column 1 when i is odd and
// column 2 when it is even. A cell holds SAN with a possible "+" or "#", "-"
// in row 1 for a game whose first recorded move is Black's, or a result token
// as the last entry of a loaded game. Reading outside the table gives "".
#pragma once

#include <string>

#include "core/records.h"

namespace corvane::game {

// Grows the table to rows 0..row (keeping every cell) and sets that row's label.
void set_record_row_label(int row, const std::string& label);

// Shrinks the table to row 0 only, all cells empty.
void clear_record();

// The cell, or "" outside the table.
std::string record_cell(int row, int column);

// Sets column 1 or 2 of an existing row; anything else is ignored.
void set_record_cell(int row, int column, const std::string& text);

// Keeps rows 0..rowCount - 1 (row 0 always stays).
void truncate_record(int row_count);

// The cell of half-move i (for i = 0 this reads Black's cell of row 1).
std::string half_move_text(int ply);

// The game has ended (mate, stalemate or a claimed draw): engine moves are
// not played and the user's moves do not flip the side to move.
bool game_over();
void set_game_over(bool over);

}  // namespace corvane::game
