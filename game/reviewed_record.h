// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record as a review sees it: its moves in SAN (White's missing
// first move and a result token closing the record left out), and each
// position of them, the start first, as the engine is told it for an
// analysis, with its side to move and its legal moves.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "game/game.h"

namespace corvane::game {

struct ReviewedPosition {
  // "FEN moves M1 ...", as "setboard" and "analyze ... fen" take it.
  std::string engine_text;
  BoardPosition board{};
  bool white_to_move = true;
  int legal_moves = 0;
  bool in_check = false;
};

struct ReviewedRecord {
  // The record's half-move of moves[0]: 2 after White's missing first move.
  int first_ply = 1;
  bool black_moves_first = false;
  std::vector<std::string> moves;
  // One more than the moves: positions[i] is the one before moves[i].
  std::vector<ReviewedPosition> positions;

  // The record's half-move that led to position index (0 for the start).
  int ply_of_position(int index) const {
    return index == 0 ? first_ply - 1 : first_ply - 1 + index;
  }
  // The position index the record's half-move ply shows; -1 outside them.
  int position_of_ply(int ply) const;
};

// The record's moves up to the first that cannot be read.
ReviewedRecord reviewed_record(const Game& game);
// The position after the record's first ply half-moves.
ReviewedPosition reviewed_position(const Game& game, int ply);
// The position shown (game.position after game.shown_ply half-moves).
ReviewedPosition shown_position(const Game& game);

}  // namespace corvane::game
