#include "game/game_record.h"

#include "game/game_state.h"

void set_record_row_label(int row, const std::string& label) {
  if (row < 0) return;
  if (static_cast<size_t>(row) >= Game.MoveTable.size()) Game.MoveTable.resize(row + 1);
  Game.MoveTable[row][0] = label;
}

void clear_record() { Game.MoveTable.assign(1, MoveRow{}); }

std::string record_cell(int row, int column) {
  if (row < 0 || static_cast<size_t>(row) >= Game.MoveTable.size()) return "";
  if (column < 0 || column > 2) return "";
  return Game.MoveTable[row][column];
}

void set_record_cell(int row, int column, const std::string& text) {
  if (row < 1 || static_cast<size_t>(row) >= Game.MoveTable.size()) return;
  if (column != 1 && column != 2) return;
  Game.MoveTable[row][column] = text;
}

void truncate_record(int row_count) {
  if (row_count < 1) row_count = 1;
  if (static_cast<size_t>(row_count) < Game.MoveTable.size()) Game.MoveTable.resize(row_count);
}

// Integer division truncates towards zero, so ply 0 reads row 1.
std::string half_move_text(int ply) { return record_cell(1 + (ply - 1) / 2, ply % 2 == 0 ? 2 : 1); }

bool game_over() { return IsTrue(Game.result2); }
void set_game_over(bool over) { Game.result2 = ToTruth(over); }
