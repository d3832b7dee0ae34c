// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "game/recorded_move.h"
#include "notation/checked_move.h"
#include "notation/move_text.h"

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
  pgn_annotations.clear();
  pgn_start_eval.reset();
}

void Game::set_record_row_label(int row, const std::string& label) {
  if (row < 0) return;
  // Only grows: labelling an earlier row must not cut off the later ones.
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
  // Half-moves 3 and 4 both give row 2, in columns 1 and 2.
  return record_cell(1 + (ply - 1) / 2, ply % 2 == 0 ? 2 : 1);
}

std::string Game::move_check_sign(const std::string& text) const {
  return notation::check_sign(position, text);
}

std::string Game::record_move(const std::string& text) {
  const int p = shown_ply;
  const BoardPosition& before = position;
  const bool mover = before.black_to_move();
  const std::string suffix = move_check_sign(text);

  if (p < stored_plies) {
    // The move recorded next: follow the record and keep the rest of it.
    const MoveRec played = notation::parse_coord_move(before, text);
    const MoveRec recorded = notation::parse_move_text(before, half_move_text(p + 1), mover);
    if (same_move(played, recorded)) {
      shown_ply = p + 1;
      return notation::coord_to_san(before, text, mover) + suffix;
    }
    // Any other move: the record ends with the row of half-move p (row 0
    // when p is 0). When p is odd, the Black cell of that row still holds
    // the old move and is overwritten below.
    truncate_record((p + 1) / 2 + 1);
  }

  const std::string record_text = notation::coord_to_san(before, text, mover) + suffix;
  const int row = p / 2 + 1;
  // A White move opens its row; so does a Black move whose row is missing.
  if (p % 2 == 0 || static_cast<size_t>(row) >= record.size())
    set_record_row_label(row, std::to_string(row) + ".");
  set_record_cell(row, p % 2 == 0 ? 1 : 2, record_text);
  shown_ply = p + 1;
  stored_plies = shown_ply;
  return record_text;
}

Game::Replay Game::replay(int target_ply, bool step_only) const {
  Replay replay;
  if (!step_only) {
    notation::read_fen(start_fen, replay.position);
    replay.position.set_black_to_move(false);  // the record always begins with White's column
    for (int i = 1; i <= target_ply; ++i) {
      replay.last_cell = half_move_text(i);
      if (apply_recorded_move(replay.position, replay.last_cell, replay.move))
        replay.position.flip_side_to_move();
    }
  } else {
    replay.position = position;
    replay.last_cell = half_move_text(target_ply);
    if (apply_recorded_move(replay.position, replay.last_cell, replay.move))
      replay.position.flip_side_to_move();
  }
  return replay;
}

int Game::first_shown_ply() const { return half_move_text(1) == "-" ? 1 : 0; }

int Game::last_shown_ply() const {
  const int last = stored_plies;
  const bool closed = last > first_shown_ply() && is_result_token(half_move_text(last));
  return closed ? last - 1 : last;
}

}  // namespace corvane::game
