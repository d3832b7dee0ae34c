// SPDX-License-Identifier: GPL-3.0-or-later
// The three rules exports. They are pure functions of their records: each
// call builds a position of its own from the record, so they may be called
// at any time, also while the engine searches. Records come from whatever
// the program read (game files, move text), so every coordinate and code
// is checked before use, and a record that does not describe a legal move
// or a usable position changes nothing.
#include <array>
#include <cstring>

#include "core/engine_exports.h"
#include "engine/exports/board_conversion.h"
#include "engine/rules/movegen.h"
#include "engine/rules/position.h"

namespace corvane::engine {
namespace {

constexpr bool on_board(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }

// The four coordinate bytes of every (origin, destination) pair, indexed
// by the low twelve bits of a move.
const std::array<uint32_t, 4096> kCoordinateBytes = [] {
  std::array<uint32_t, 4096> table{};
  for (int from = 0; from < kSquareCount; ++from)
    for (int to = 0; to < kSquareCount; ++to)
      table[(from << 6) | to] = uint32_t(record_x(Square(from))) |
                                uint32_t(record_y(Square(from))) << 8 |
                                uint32_t(record_x(Square(to))) << 16 |
                                uint32_t(record_y(Square(to))) << 24;
  return table;
}();

MoveRec record_of_move(Move m, Color us) {
  MoveRec rec;
  const uint32_t coordinates = kCoordinateBytes[m.raw() & 0xFFF];
  std::memcpy(&rec, &coordinates, 4);
  rec.castle = rec.promo = rec.epX = rec.epY = 0;
  switch (m.kind()) {
    case kNormal: break;
    case kCastling: rec.castle = file_of(m.to()) == 6 ? 1 : 2; break;
    case kPromotion: rec.promo = uint8_t(m.promotion_type() + (us == kBlack ? 6 : 0)); break;
    case kEnPassant:
      // The taken pawn stands beside the origin, on the destination's file.
      rec.epX = rec.toX;
      rec.epY = rec.fromY;
      break;
  }
  return rec;
}

// White's promotions are listed knight to queen and Black's queen to
// knight, so that a reader taking White's last match and Black's first
// picks the queen for both.
constexpr PieceType kWhitePromotionOrder[4] = {kKnight, kBishop, kRook, kQueen};
constexpr PieceType kBlackPromotionOrder[4] = {kQueen, kRook, kBishop, kKnight};

// The piece type a record's promo byte asks for, kNoPieceType when it is
// no promotion piece of that colour; 0 asks for a queen.
PieceType promotion_asked(uint8_t promo, Color us) {
  if (promo == 0) return kQueen;
  const int type = us == kWhite ? promo : promo - 6;
  return (type >= kKnight && type <= kQueen) ? PieceType(type) : kNoPieceType;
}

// Record rights bits (1 king side, 2 queen side) that survive a move from
// or to the record square (x, y).
void drop_rights(BoardPosition& rec, int x, int y) {
  if (y == 8) {
    if (x == 5) rec.castleWhite = 0;
    if (x == 8) rec.castleWhite &= ~1;
    if (x == 1) rec.castleWhite &= ~2;
  } else if (y == 1) {
    if (x == 5) rec.castleBlack = 0;
    if (x == 8) rec.castleBlack &= ~1;
    if (x == 1) rec.castleBlack &= ~2;
  }
}

void apply_castling(BoardPosition& rec, int row, bool king_side) {
  const uint8_t king = rec.at(5, row), rook = rec.at(king_side ? 8 : 1, row);
  rec.set(5, row, kEmpty);
  rec.set(king_side ? 8 : 1, row, kEmpty);
  rec.set(king_side ? 7 : 3, row, king);
  rec.set(king_side ? 6 : 4, row, rook);
  (row == 8 ? rec.castleWhite : rec.castleBlack) = 0;
  rec.epFile = 0;
}

// Castling is recognised by the castle byte alone; the king's row is fromY
// when that is a back row, else the back row of the side to move.
void make_castling(BoardPosition& rec, const MoveRec& m) {
  if (m.castle > 2) return;
  const int row = (m.fromY == 1 || m.fromY == 8) ? m.fromY : (IsTrue(rec.blackToMove) ? 1 : 8);
  const Color us = row == 8 ? kWhite : kBlack;
  Position pos;
  StateInfo st;
  if (!position_from_record(rec, us, pos, st)) return;
  const Square king_from = relative_square(us, kE1);
  const Move castling =
      Move::make<kCastling>(king_from, relative_square(us, m.castle == 1 ? kG1 : kC1));
  if (!pseudo_legal(pos, castling)) return;
  apply_castling(rec, row, m.castle == 1);
}

void make_ordinary_move(BoardPosition& rec, const MoveRec& m) {
  if (!on_board(m.fromX, m.fromY) || !on_board(m.toX, m.toY)) return;
  const uint8_t code = rec.at(m.fromX, m.fromY);
  if (!is_white_piece(code) && !is_black_piece(code)) return;
  const Color us = is_white_piece(code) ? kWhite : kBlack;

  Position pos;
  StateInfo st;
  if (!position_from_record(rec, us, pos, st)) return;

  // Find the legal move between the two squares; a promotion needs a
  // promotion piece of the mover's colour (or none, for a queen).
  const Square from = square_of_record(m.fromX, m.fromY), to = square_of_record(m.toX, m.toY);
  const bool promoting = type_of(pos.piece_on(from)) == kPawn && (rank_of(to) == 0 || rank_of(to) == 7);
  Move move = Move(from, to);
  if (promoting) {
    const PieceType promo = promotion_asked(m.promo, us);
    if (promo == kNoPieceType) return;
    move = Move::make<kPromotion>(from, to, promo);
  } else if (m.promo != 0) {
    return;
  } else if (type_of(pos.piece_on(from)) == kPawn && to == pos.ep_square()) {
    move = Move::make<kEnPassant>(from, to);
  }
  if (!pseudo_legal(pos, move) || !pos.legal(move)) return;
  // The taken-pawn fields must name the pawn an en-passant capture takes
  // (or be left 0), and be 0 on any other move.
  const bool no_taken_pawn = m.epX == 0 && m.epY == 0;
  if (move.kind() == kEnPassant ? !no_taken_pawn && (m.epX != m.toX || m.epY != m.fromY)
                                : !no_taken_pawn)
    return;

  // Apply it to the record itself, leaving blackToMove to the caller.
  rec.set(m.fromX, m.fromY, kEmpty);
  rec.set(m.toX, m.toY, promoting ? uint8_t(move.promotion_type() + (us == kBlack ? 6 : 0)) : code);
  if (move.kind() == kEnPassant) rec.set(m.toX, m.fromY, kEmpty);
  const bool double_step = type_of(pos.piece_on(from)) == kPawn && (m.fromY - m.toY == 2 || m.toY - m.fromY == 2);
  rec.epFile = double_step ? m.fromX : 0;
  drop_rights(rec, m.fromX, m.fromY);
  drop_rights(rec, m.toX, m.toY);
}

}  // namespace
}  // namespace corvane::engine

using corvane::engine::Color;
using corvane::engine::kBlack;
using corvane::engine::kWhite;

extern "C" {

CORVANE_EXPORT void corvane_GetMove(const BoardPosition* position, int32_t side, ::MoveList* list) {
  if (!list) return;
  list->count = 0;
  if (!position) return;
  using namespace corvane::engine;
  const Color us = (side & 0xFF) ? kBlack : kWhite;
  Position pos;
  StateInfo st;
  if (!position_from_record(*position, us, pos, st)) return;

  const corvane::engine::MoveList<kLegal> moves(pos);
  // Only impossible material gives more moves than the list holds; the
  // position setup refuses it, and this keeps the list safe regardless.
  if (moves.size() > 255) return;
  int n = 0;
  for (const ExtMove& e : moves) {
    const Move m = e.move;
    if (m.kind() != kPromotion) {
      list->moves[n++] = record_of_move(m, us);
      continue;
    }
    // The generator gives all four promotions of a square together; list
    // them once, when the queen's comes by, in the order above.
    if (m.promotion_type() != kQueen) continue;
    for (const PieceType pt : us == kWhite ? kWhitePromotionOrder : kBlackPromotionOrder)
      list->moves[n++] = record_of_move(Move::make<kPromotion>(m.from(), m.to(), pt), us);
  }
  list->count = uint8_t(n);
}

CORVANE_EXPORT int32_t corvane_KingAttacked(const BoardPosition* position, int32_t side) {
  if (!position) return 0;
  using namespace corvane::engine;
  Position pos;
  StateInfo st;
  if (!position_from_record(*position, (side & 0xFFFF) ? kBlack : kWhite, pos, st)) return 0;
  return pos.in_check() ? -1 : 0;
}

CORVANE_EXPORT void corvane_MakeMove(BoardPosition* position, const MoveRec* move) {
  if (!position || !move) return;
  const MoveRec m = *move;
  if (m.promo >= kResultMarkerFirst) return;
  if (m.castle != 0)
    corvane::engine::make_castling(*position, m);
  else
    corvane::engine::make_ordinary_move(*position, m);
}

}  // extern "C"
