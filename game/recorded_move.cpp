#include "game/recorded_move.h"

#include "core/rules.h"
#include "notation/move_text.h"

namespace corvane::game {

bool apply_recorded_move(BoardPosition& position, const std::string& cell, MoveRec& move) {
  if (cell == "-") return true;
  // The reader would take "*" for a move to nowhere: result tokens are kept
  // from it.
  if (is_result_token(cell)) return false;
  const auto reading = notation::read_move_text(position, cell, position.black_to_move());
  if (reading.unreadable) return true;
  if (is_result_token(reading.coord)) return false;
  move = notation::coord_to_move(position, reading.coord);
  core::make_move(position, move);
  return true;
}

}  // namespace corvane::game
