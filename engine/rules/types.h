// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's value types: colours, pieces, squares and the 16-bit move.
#pragma once

#include <cstdint>

namespace corvane::engine {

using Bitboard = uint64_t;
using Key = uint64_t;

enum Color : uint8_t { kWhite, kBlack, kColorCount = 2 };

constexpr Color operator~(Color c) { return Color(c ^ 1); }

enum PieceType : uint8_t {
  kNoPieceType,
  kPawn,
  kKnight,
  kBishop,
  kRook,
  kQueen,
  kKing,
  kPieceTypeCount = 7
};

// A piece is colour * 8 + type, so that the type is the low three bits.
enum Piece : uint8_t {
  kNoPiece,
  kWhitePawn = 1, kWhiteKnight, kWhiteBishop, kWhiteRook, kWhiteQueen, kWhiteKing,
  kBlackPawn = 9, kBlackKnight, kBlackBishop, kBlackRook, kBlackQueen, kBlackKing,
  kPieceCount = 16
};

constexpr Piece make_piece(Color c, PieceType pt) { return Piece((c << 3) | pt); }
constexpr PieceType type_of(Piece p) { return PieceType(p & 7); }
constexpr Color color_of(Piece p) { return Color(p >> 3); }

// Squares run a1 = 0, b1 = 1, ..., h8 = 63.
enum Square : uint8_t {
  kA1, kB1, kC1, kD1, kE1, kF1, kG1, kH1,
  kA2, kB2, kC2, kD2, kE2, kF2, kG2, kH2,
  kA3, kB3, kC3, kD3, kE3, kF3, kG3, kH3,
  kA4, kB4, kC4, kD4, kE4, kF4, kG4, kH4,
  kA5, kB5, kC5, kD5, kE5, kF5, kG5, kH5,
  kA6, kB6, kC6, kD6, kE6, kF6, kG6, kH6,
  kA7, kB7, kC7, kD7, kE7, kF7, kG7, kH7,
  kA8, kB8, kC8, kD8, kE8, kF8, kG8, kH8,
  kNoSquare,
  kSquareCount = 64
};

constexpr bool is_ok(Square s) { return s < kSquareCount; }
constexpr int file_of(Square s) { return s & 7; }  // 0 = a-file
constexpr int rank_of(Square s) { return s >> 3; }  // 0 = first rank
constexpr Square make_square(int file, int rank) { return Square(rank * 8 + file); }
// The same square seen from c's side of the board.
constexpr Square relative_square(Color c, Square s) { return Square(s ^ (c * 56)); }
constexpr int relative_rank(Color c, int rank) { return rank ^ (c * 7); }
// One step towards the opponent's side.
constexpr int pawn_push(Color c) { return c == kWhite ? 8 : -8; }

// Castling rights as four bits.
enum CastlingRights : uint8_t {
  kNoCastling = 0,
  kWhiteOO = 1,
  kWhiteOOO = 2,
  kBlackOO = 4,
  kBlackOOO = 8,
  kWhiteCastling = kWhiteOO | kWhiteOOO,
  kBlackCastling = kBlackOO | kBlackOOO,
  kAnyCastling = kWhiteCastling | kBlackCastling,
};

enum MoveKind : uint16_t {
  kNormal = 0,
  kPromotion = 1 << 14,
  kEnPassant = 2 << 14,
  kCastling = 3 << 14,
};

// A move in 16 bits:
//   bits  0- 5  destination square
//   bits  6-11  origin square
//   bits 12-13  promotion piece type - kKnight (promotions only)
//   bits 14-15  kind: normal, promotion, en passant, castling
// A castling move goes from the king's square to the king's destination
// (e1g1, e1c1, e8g8, e8c8). Move::none() and Move::null() share origin and
// destination, so no real move equals either.
class Move {
 public:
  constexpr Move() = default;
  constexpr explicit Move(uint16_t raw) : raw_(raw) {}
  constexpr Move(Square from, Square to) : raw_(uint16_t((from << 6) | to)) {}

  template <MoveKind K>
  static constexpr Move make(Square from, Square to, PieceType promo = kKnight) {
    return Move(uint16_t(K | ((promo - kKnight) << 12) | (from << 6) | to));
  }
  static constexpr Move none() { return Move(0); }
  static constexpr Move null() { return Move(65); }

  constexpr Square from() const { return Square((raw_ >> 6) & 0x3F); }
  constexpr Square to() const { return Square(raw_ & 0x3F); }
  constexpr MoveKind kind() const { return MoveKind(raw_ & (3 << 14)); }
  constexpr PieceType promotion_type() const { return PieceType(((raw_ >> 12) & 3) + kKnight); }
  constexpr uint16_t raw() const { return raw_; }
  // False for none() and null().
  constexpr bool is_ok() const { return from() != to(); }

  constexpr bool operator==(const Move&) const = default;
  constexpr explicit operator bool() const { return raw_ != 0; }

 private:
  uint16_t raw_ = 0;
};

// Piece values in centipawns, used by the static exchange evaluation.
inline constexpr int kPieceValue[kPieceTypeCount] = {0, 100, 320, 330, 500, 950, 20000};

}  // namespace corvane::engine
