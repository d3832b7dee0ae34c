#include "game/game_record.h"

#include "game/game_state.h"

void SetMoveRowLabel(int row, const std::string& label) {
  if (row < 0) return;
  if (static_cast<size_t>(row) >= Game.MoveTable.size()) Game.MoveTable.resize(row + 1);
  Game.MoveTable[row][0] = label;
}

void ClearMoveTable() { Game.MoveTable.assign(1, MoveRow{}); }

std::string GetMoveCell(int row, int column) {
  if (row < 0 || static_cast<size_t>(row) >= Game.MoveTable.size()) return "";
  if (column < 0 || column > 2) return "";
  return Game.MoveTable[row][column];
}

void SetMoveCell(int row, int column, const std::string& text) {
  if (row < 1 || static_cast<size_t>(row) >= Game.MoveTable.size()) return;
  if (column != 1 && column != 2) return;
  Game.MoveTable[row][column] = text;
}

void TruncateMoveTable(int rowCount) {
  if (rowCount < 1) rowCount = 1;
  if (static_cast<size_t>(rowCount) < Game.MoveTable.size()) Game.MoveTable.resize(rowCount);
}

// Integer division truncates towards zero, so i = 0 reads row 1.
std::string GetMove(int i) { return GetMoveCell(1 + (i - 1) / 2, i % 2 == 0 ? 2 : 1); }

Truth result() { return Game.result2; }
void result(Truth AssignedValue) { Game.result2 = AssignedValue; }
