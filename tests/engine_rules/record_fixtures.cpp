// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine_rules/record_fixtures.h"

#include <cstring>
#include <stdexcept>

#include "core/engine_exports.h"
#include "engine/exports/board_conversion.h"
#include "engine/rules/position.h"

namespace corvane::engine::testing {

// Turns FEN and coordinate text into the records the exports take, and back into text for failure
// messages. Positions go through Position::set_fen, so a FEN it refuses throws
// std::invalid_argument instead of yielding a half-filled record.
BoardPosition record_from_fen(std::string_view fen, uint8_t ep_file) {
  Position pos;
  StateInfo st;
  if (!pos.set_fen(fen, st)) throw std::invalid_argument(std::string(fen));
  BoardPosition record = record_from_position(pos);
  record.epFile = ep_file;
  return record;
}

MoveRec move_from_text(std::string_view text, uint8_t castle, uint8_t promo, uint8_t ep_x,
                       uint8_t ep_y) {
  // Needs at least four characters; further ones are ignored. Rows count down from rank 8, so "e2"
  // becomes file 5, row 9 - 2 = 7.
  MoveRec m{};
  m.fromX = uint8_t(text[0] - 'a' + 1);
  m.fromY = uint8_t(9 - (text[1] - '0'));
  m.toX = uint8_t(text[2] - 'a' + 1);
  m.toY = uint8_t(9 - (text[3] - '0'));
  m.castle = castle;
  m.promo = promo;
  m.epX = ep_x;
  m.epY = ep_y;
  return m;
}

MoveList legal_moves(const BoardPosition& position, int side) {
  MoveList list{};
  corvane_GetMove(&position, side, &list);
  return list;
}

// Reverses the mapping of move_from_text and appends only nonzero extra fields.
std::string describe(const MoveRec& m) {
  std::string text = {char('a' + m.fromX - 1), char('0' + 9 - m.fromY), char('a' + m.toX - 1),
                      char('0' + 9 - m.toY)};
  if (m.castle) text += " castle=" + std::to_string(m.castle);
  if (m.promo) text += "=" + std::to_string(m.promo);
  if (m.epX) text += " ep " + std::to_string(m.epX) + "," + std::to_string(m.epY);
  return text;
}

// Compares whole records, so castle, promo, epX and epY must match too, not just the squares.
bool list_has(const MoveList& list, const MoveRec& move) {
  for (int i = 0; i < list.count; ++i)
    if (std::memcmp(&list.moves[i], &move, sizeof move) == 0) return true;
  return false;
}

}  // namespace corvane::engine::testing
