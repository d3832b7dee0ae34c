// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/engine_position.h"

#include <cstring>
#include <variant>
#include <vector>

#include "game/recorded_move.h"
#include "notation/fen_check.h"
#include "notation/move_text.h"
#include "notation/position_text.h"

namespace corvane::game {

namespace {

bool same_squares(const BoardPosition& a, const BoardPosition& b) {
  return std::memcmp(a.squares, b.squares, sizeof a.squares) == 0;
}

// The half-move clock and move number of the start position text; "0 1"
// when it has none or cannot be read strictly.
struct Counters {
  int halfmove_clock = 0;
  int fullmove_number = 1;
};

Counters start_counters(const std::string& start_fen) {
  const auto checked = notation::check_fen(start_fen);
  const auto* fen = std::get_if<notation::CheckedFen>(&checked);
  if (!fen) return {};
  return {fen->halfmove_clock, fen->fullmove_number};
}

}  // namespace

std::string setboard_line(const Game& game, const BoardPosition& shown) {
  BoardPosition p{};
  notation::read_fen(game.start_fen, p);
  p.set_black_to_move(false);  // the record always begins with White's column
  BoardPosition start = p;
  const Counters at_start = start_counters(game.start_fen);
  Counters counters = at_start;
  std::vector<std::string> moves;
  for (int i = 1; i <= game.shown_ply; ++i) {
    const BoardPosition before = p;
    MoveRec move{};
    const std::string cell = game.half_move_text(i);
    if (!apply_recorded_move(p, cell, move)) continue;
    if (same_squares(before, p)) {
      // The side changes without a move, which the engine cannot be told.
      p.flip_side_to_move();
      start = p;
      // White's missing first move is no move: the start position text
      // stands as it is, its en-passant square and counters with it.
      if (cell == "-") continue;
      // After a move that cannot be read, a double step before it is no
      // longer the last move, and the fifty-move count starts again.
      start.epFile = 0;
      counters = {0, at_start.fullmove_number + i / 2};
      moves.clear();
      continue;
    }
    moves.push_back(notation::coord_to_san(before, notation::move_to_coord(before, move),
                                           before.black_to_move()));
    p.flip_side_to_move();
  }

  const std::string reached = notation::write_fen(p);
  if (reached != notation::write_fen(shown)) return "setboard " + notation::write_fen(shown);
  std::string line = "setboard " + notation::fen_with_counters(start, counters.halfmove_clock,
                                                               counters.fullmove_number);
  if (moves.empty()) return line;
  line += " moves";
  for (const std::string& move : moves) line += " " + move;
  return line;
}

}  // namespace corvane::game
