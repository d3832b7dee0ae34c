/*
 * Keeps the current game's move texts in a table of rows. Only labelling a row grows the table,
 * and cell writes outside it are dropped, so a row must be labelled before its moves are stored.
 */
#include "game/game_record.h"

#include "game/game_state.h"

namespace corvane::game {

void set_record_row_label(int row, const std::string& label) {
  if (row < 0) return;
  if (static_cast<size_t>(row) >= current_game().record.size())
    current_game().record.resize(row + 1);
  current_game().record[row][0] = label;
}

void clear_record() { current_game().record.assign(1, notation::MoveRow{}); }

std::string record_cell(int row, int column) {
  if (row < 0 || static_cast<size_t>(row) >= current_game().record.size()) return "";
  if (column < 0 || column > 2) return "";
  return current_game().record[row][column];
}

void set_record_cell(int row, int column, const std::string& text) {
  // Row 0 is refused too, although record_cell reads it.
  if (row < 1 || static_cast<size_t>(row) >= current_game().record.size()) return;
  if (column != 1 && column != 2) return;
  current_game().record[row][column] = text;
}

// The floor of 1 keeps row 0 in place; a count at or above the present size changes nothing, so
// this never adds rows.
void truncate_record(int row_count) {
  if (row_count < 1) row_count = 1;
  if (static_cast<size_t>(row_count) < current_game().record.size())
    current_game().record.resize(row_count);
}

// Integer division truncates towards zero, so ply 0 reads row 1.
std::string half_move_text(int ply) { return record_cell(1 + (ply - 1) / 2, ply % 2 == 0 ? 2 : 1); }

bool game_over() { return current_game().over; }
void set_game_over(bool over) { current_game().over = over; }

}  // namespace corvane::game
