#include "engine/exports/board_conversion.h"

#include <array>

namespace corvane::engine {

namespace {

// Record piece codes 1..6 are White's pawn to king, 7..12 Black's; codes
// above 12 mark a record as unusable.
constexpr uint8_t kInvalid = 0xFF;
constexpr std::array<uint8_t, 256> kPieceOfCode = [] {
  std::array<uint8_t, 256> table{};
  table.fill(kInvalid);
  table[0] = kNoPiece;
  for (int code = 1; code <= 6; ++code) {
    table[code] = make_piece(kWhite, PieceType(code));
    table[code + 6] = make_piece(kBlack, PieceType(code));
  }
  return table;
}();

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
  uint8_t invalid = 0;
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 8; ++x) {
      const uint8_t p = kPieceOfCode[record.squares[x + 9 * y]];
      invalid |= p & 0x80;
      setup.board[square_of_record(x, y)] = Piece(p);
    }
  if (invalid) return false;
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
