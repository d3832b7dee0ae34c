// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/exports/board_conversion.h"

#include <cstring>

namespace corvane::engine {

namespace {

// Record piece codes 1..6 are White's pawn to king, 7..12 Black's, that is
// the internal piece less 2 for Black. Codes 13..127 map to 15..129 and
// codes from 128 stay as they are: no piece either way, so Position::set
// refuses them.
void pieces_of_codes(Piece (&board)[kSquareCount]) {
  for (Piece& p : board) {
    const uint8_t code = p;
    p = Piece(code + ((code > 6 && code < 128) ? 2 : 0));
  }
}

uint8_t code_of_piece(Piece p) {
  return p == kNoPiece ? 0 : uint8_t(type_of(p) + (color_of(p) == kBlack ? 6 : 0));
}

// Record rights: bit 1 king side, bit 2 queen side, per colour.
uint8_t rights_of_record(uint8_t white, uint8_t black) {
  return uint8_t(((white & 1) ? kWhiteOO : 0) | ((white & 2) ? kWhiteOOO : 0) |
                 ((black & 1) ? kBlackOO : 0) | ((black & 2) ? kBlackOOO : 0));
}

}  // namespace

bool position_from_record(const BoardPosition& record, Color side, Position& pos, StateInfo& st) {
  PositionSetup setup;
  // Row y of the record is rank 9 - y, its files a..h in order.
  for (int y = 1; y <= 8; ++y)
    std::memcpy(setup.board + 8 * (8 - y), record.squares + 9 * y + 1, 8);
  pieces_of_codes(setup.board);
  setup.side_to_move = side;
  setup.castling = rights_of_record(record.castleWhite, record.castleBlack);
  if (record.epFile >= 1 && record.epFile <= 8)
    setup.ep_square = make_square(record.epFile - 1, side == kWhite ? 5 : 2);
  return pos.set(setup, st);
}

BoardPosition record_from_position(const Position& pos) {
  BoardPosition record{};
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 8; ++x)
      record.squares[x + 9 * y] = code_of_piece(pos.piece_on(square_of_record(x, y)));
  record.epFile = pos.ep_square() == kNoSquare ? 0 : uint8_t(file_of(pos.ep_square()) + 1);
  record.castleWhite = uint8_t((pos.can_castle(kWhiteOO) ? 1 : 0) | (pos.can_castle(kWhiteOOO) ? 2 : 0));
  record.castleBlack = uint8_t((pos.can_castle(kBlackOO) ? 1 : 0) | (pos.can_castle(kBlackOOO) ? 2 : 0));
  record.blackToMove = ToTruth(pos.side_to_move() == kBlack);
  return record;
}

}  // namespace corvane::engine
