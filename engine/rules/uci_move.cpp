// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/uci_move.h"

#include "engine/rules/movegen.h"

namespace corvane::engine {

std::string square_name(Square s) {
  return {char('a' + file_of(s)), char('1' + rank_of(s))};
}

std::string move_to_uci(Move m) {
  if (!m.is_ok()) return "0000";
  std::string text = square_name(m.from()) + square_name(m.to());
  // The string is indexed by PieceType, with the space filling kNoPieceType's slot, so kQueen (5)
  // gives 'q'.
  if (m.kind() == kPromotion) text += " pnbrqk"[m.promotion_type()];
  return text;
}

Move move_from_uci(const Position& pos, std::string_view text) {
  // Text is matched exactly against each legal move's own spelling, so malformed or illegal input,
  // or "e7e8Q", falls through to none().
  for (const ExtMove& m : MoveList<kLegal>(pos))
    if (move_to_uci(m.move) == text) return m.move;
  return Move::none();
}

}  // namespace corvane::engine
