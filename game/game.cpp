// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

namespace corvane::game {

CheckSign check_sign_of(std::string_view move_text) {
  if (move_text.ends_with('#')) return CheckSign::kMate;
  if (move_text.ends_with('+')) return CheckSign::kCheck;
  return CheckSign::kNone;
}

void Game::set_standard_start() {
  start_fen = notation::kStandardStartFen;
  position = BoardPosition{};
  notation::read_fen(start_fen, position);
  pgn_tags.clear();
}

void Game::set_record_row_label(int row, const std::string& label) {
  if (row < 0) return;
  if (static_cast<size_t>(row) >= record.size()) record.resize(row + 1);
  record[row][0] = label;
}

void Game::clear_record() { record.assign(1, notation::MoveRow{}); }

std::string Game::record_cell(int row, int column) const {
  if (row < 0 || static_cast<size_t>(row) >= record.size()) return "";
  if (column < 0 || column > 2) return "";
  return record[row][column];
}

void Game::set_record_cell(int row, int column, const std::string& text) {
  if (row < 1 || static_cast<size_t>(row) >= record.size()) return;
  if (column != 1 && column != 2) return;
  record[row][column] = text;
}

void Game::truncate_record(int row_count) {
  if (row_count < 1) row_count = 1;
  if (static_cast<size_t>(row_count) < record.size()) record.resize(row_count);
}

// Integer division truncates towards zero, so ply 0 reads row 1.
std::string Game::half_move_text(int ply) const {
  return record_cell(1 + (ply - 1) / 2, ply % 2 == 0 ? 2 : 1);
}

}  // namespace corvane::game
