// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/reviewed_record.h"

#include "core/rules.h"
#include "game/engine_position.h"
#include "game/recorded_move.h"

namespace corvane::game {

namespace {

// Turns a game into the list of moves and positions a review works through. reviewed_record walks
// the half-moves and, for each that reads as a legal move, stores the text and the position after
// it; each position is described by shown_position from a copy of the game replayed to that point.
constexpr std::string_view kSetboard = "setboard ";

}  // namespace

ReviewedPosition reviewed_position(const Game& game, int ply) {
  // The replay result goes into a copy, so the caller's game keeps its shown position.
  Game up_to = game;
  up_to.shown_ply = ply;
  up_to.position = game.replay(ply, false).position;
  return shown_position(up_to);
}

ReviewedPosition shown_position(const Game& game) {
  ReviewedPosition position;
  position.board = game.position;
  // Cuts the command word off by length, which relies on setboard_line beginning with exactly
  // kSetboard.
  position.engine_text = setboard_line(game, game.position).substr(kSetboard.size());
  const bool black = game.position.black_to_move();
  position.white_to_move = !black;
  position.legal_moves = core::legal_moves(game.position, black).count;
  position.in_check = core::king_in_check(game.position, black);
  return position;
}

int ReviewedRecord::position_of_ply(int ply) const {
  // With first_ply 2, half-move 1 is index 0 and half-move 2 is index 1, while half-move 0 gives
  // -1.
  const int index = ply - (first_ply - 1);
  return index >= 0 && index < static_cast<int>(positions.size()) ? index : -1;
}

ReviewedRecord reviewed_record(const Game& game) {
  ReviewedRecord record;
  const int last = game.last_shown_ply();
  record.first_ply = 1;
  if (last >= 1 && game.half_move_text(1) == "-") {
    record.first_ply = 2;
    record.black_moves_first = true;
  }
  // The start goes in before the loop, so back() below has a position to read the first move in.
  record.positions.push_back(reviewed_position(game, record.first_ply - 1));
  for (int ply = record.first_ply; ply <= last; ++ply) {
    const std::string cell = game.half_move_text(ply);
    // Each cell is read in the position before it. Stopping before either list grows keeps
    // positions one longer than moves.
    if (read_recorded_move(record.positions.back().board, cell).kind != RecordedKind::kMove) break;
    record.moves.push_back(cell);
    record.positions.push_back(reviewed_position(game, ply));
  }
  return record;
}

}  // namespace corvane::game
