#include "game/engine_position.h"

#include <cstring>
#include <vector>

#include "game/recorded_move.h"
#include "notation/move_text.h"
#include "notation/position_text.h"

namespace corvane::game {

namespace {

bool same_squares(const BoardPosition& a, const BoardPosition& b) {
  return std::memcmp(a.squares, b.squares, sizeof a.squares) == 0;
}

}  // namespace

std::string setboard_line(const Game& game, const BoardPosition& shown) {
  BoardPosition p{};
  notation::read_fen(game.start_fen, p);
  p.set_black_to_move(false);  // the record always begins with White's column
  BoardPosition start = p;
  std::vector<std::string> moves;
  for (int i = 1; i <= game.shown_ply; ++i) {
    const BoardPosition before = p;
    MoveRec move{};
    if (!apply_recorded_move(p, game.half_move_text(i), move)) continue;
    if (same_squares(before, p)) {
      // The side changes without a move, which the engine cannot be told.
      p.flip_side_to_move();
      start = p;
      start.epFile = 0;  // a double step before the gap is no longer the last move
      moves.clear();
      continue;
    }
    moves.push_back(notation::coord_to_san(before, notation::move_to_coord(before, move),
                                           before.black_to_move()));
    p.flip_side_to_move();
  }

  const std::string reached = notation::write_fen(p);
  if (reached != notation::write_fen(shown)) return "setboard " + notation::write_fen(shown);
  std::string line = "setboard " + notation::write_fen(start);
  if (moves.empty()) return line;
  line += " moves";
  for (const std::string& move : moves) line += " " + move;
  return line;
}

}  // namespace corvane::game
