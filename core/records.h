// SPDX-License-Identifier: GPL-3.0-or-later
// The binary records exchanged with the engine library, the piece codes and
// square numbering they use, and the small predicates over them.
//
// The records cross a shared-library boundary, so their layout is binding:
// packed, little-endian, no padding. Every size and offset is checked below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Truth values are 16-bit: 0 false, -1 true; "Not" flips all bits. They
// appear only in the records and where the program calls the library's
// exports; everywhere else the program uses bool.
using Truth = int16_t;
inline constexpr Truth kTrue = -1;
inline constexpr Truth kFalse = 0;
constexpr Truth ToTruth(bool b) { return b ? kTrue : kFalse; }
constexpr Truth Not(Truth t) { return static_cast<Truth>(~t); }
constexpr bool IsTrue(Truth t) { return t != 0; }

// Piece codes: 0 empty, 1..6 white P N B R Q K, 7..12 black p n b r q k;
// 13..16 are carried through with no meaning.
enum PieceCode : uint8_t {
  kEmpty = 0,
  kWhitePawn = 1,
  kWhiteKnight,
  kWhiteBishop,
  kWhiteRook,
  kWhiteQueen,
  kWhiteKing,
  kBlackPawn = 7,
  kBlackKnight,
  kBlackBishop,
  kBlackRook,
  kBlackQueen,
  kBlackKing,
};

#pragma pack(push, 1)

// A square (x, y): x = file 1..8 (a..h), y = row 1..8 counted from Black's
// side, so y = 1 is rank 8 and the rank digit is 9 - y.
struct BoardPosition {
  uint8_t squares[81];  // square (x, y) at x + 9 * y; x = 0 or y = 0 unused
  uint8_t epFile;       // file of a possible en-passant capture, 0 = none
  uint8_t castleWhite;  // 0 none, 1 king side, 2 queen side, 3 both
  uint8_t castleBlack;
  int16_t blackToMove;  // Truth

  // Checked square access: off-board coordinates read as empty and write nothing.
  uint8_t at(int x, int y) const {
    return (x >= 1 && x <= 8 && y >= 1 && y <= 8) ? squares[x + 9 * y] : 0;
  }
  void set(int x, int y, uint8_t code) {
    if (x >= 1 && x <= 8 && y >= 1 && y <= 8) squares[x + 9 * y] = code;
  }

  // The side to move as the program reads it; the field keeps the record's truth value.
  bool black_to_move() const { return IsTrue(blackToMove); }
  void set_black_to_move(bool black) { blackToMove = ToTruth(black); }
  void flip_side_to_move() { blackToMove = Not(blackToMove); }
};

struct MoveRec {
  uint8_t fromX, fromY, toX, toY;
  uint8_t castle;    // 0 none, 1 king side (king to x = 7), 2 queen side (x = 3)
  uint8_t promo;     // piece code the pawn becomes; 250..253 in a result marker
  uint8_t epX, epY;  // square of the pawn an en-passant capture removes
};

struct MoveList {
  MoveRec moves[256];
  uint8_t count;
};

#pragma pack(pop)

static_assert(sizeof(BoardPosition) == 86);
static_assert(offsetof(BoardPosition, squares) == 0);
static_assert(offsetof(BoardPosition, epFile) == 81);
static_assert(offsetof(BoardPosition, castleWhite) == 82);
static_assert(offsetof(BoardPosition, castleBlack) == 83);
static_assert(offsetof(BoardPosition, blackToMove) == 84);
static_assert(sizeof(MoveRec) == 8);
static_assert(offsetof(MoveRec, fromX) == 0);
static_assert(offsetof(MoveRec, fromY) == 1);
static_assert(offsetof(MoveRec, toX) == 2);
static_assert(offsetof(MoveRec, toY) == 3);
static_assert(offsetof(MoveRec, castle) == 4);
static_assert(offsetof(MoveRec, promo) == 5);
static_assert(offsetof(MoveRec, epX) == 6);
static_assert(offsetof(MoveRec, epY) == 7);
static_assert(sizeof(MoveList) == 2049);
static_assert(offsetof(MoveList, moves) == 0);
static_assert(offsetof(MoveList, count) == 2048);

// Byte arithmetic as the records define it: (code - 1) mod 256 < 6.
constexpr bool is_white_piece(uint8_t code) { return static_cast<uint8_t>(code - 1) < 6; }
constexpr bool is_black_piece(uint8_t code) { return static_cast<uint8_t>(code - 7) < 6; }
constexpr bool is_off_board(int x, int y) { return x < 1 || x > 8 || y < 1 || y > 8; }
constexpr bool is_even(int16_t n) { return n % 2 == 0; }

// "˝-˝": a hyphen between two U+02DD characters, in UTF-8.
inline constexpr std::string_view kDrawToken = "\xCB\x9D-\xCB\x9D";

// True for exactly the seven result tokens, compared whole and case-sensitively.
bool is_result_token(std::string_view text);

// The all-zero record with promo 250..253 that stands for a result token;
// any other text gives an all-zero record.
MoveRec result_marker(std::string_view text);

inline constexpr uint8_t kResultMarkerFirst = 250;

// Two castling records are the same move when their castle fields are; any
// other pair when squares, promotion and en-passant fields all are.
bool same_move(const MoveRec& a, const MoveRec& b);
