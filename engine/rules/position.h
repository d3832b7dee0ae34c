// SPDX-License-Identifier: GPL-3.0-or-later
// The board: piece bitboards and a square-to-piece table, the side to move,
// castling rights, en passant, the fifty-move counter and the game history
// for repetitions, changed by do_move/undo_move with a state record that
// the caller owns (one per ply, kept alive until the move is undone).
#pragma once

#include <string>
#include <string_view>

#include "engine/rules/accumulator.h"
#include "engine/rules/bitboard.h"
#include "engine/rules/types.h"

namespace corvane::engine {

// What a move cannot undo from the board alone, and what is derived from
// the position once per move so that every later question is cheap.
// Every field is written by set, do_move and do_null_move, so a fresh
// record needs no initialising.
struct StateInfo {
  // Carried over from the previous state by do_move, then updated.
  Key pawn_key;
  int rule50;
  int plies_from_null;
  uint8_t castling;
  Square ep_square;

  // Recomputed by do_move.
  Key key;
  Bitboard checkers;
  // blockers_for_king[c]: pieces of either colour that alone stand between
  // c's king and an enemy slider. pinners[c]: c's sliders that pin a piece
  // of the other colour to its king.
  Bitboard blockers_for_king[kColorCount];
  Bitboard pinners[kColorCount];
  // Squares from which a piece of each type would check the enemy king.
  Bitboard check_squares[kPieceTypeCount];
  Piece captured;
  // Plies back to the same position earlier in the game, negative when
  // that earlier one was itself a repetition; 0 when none.
  int repetition;
  StateInfo* previous;

  // For the evaluation network: what this state's move changed, and the
  // sums, marked stale by every move and filled by the network when asked.
  MoveChanges changes;
  AccumulatorSlot accumulator;
};

// A position given square by square, for callers that do not hold text.
struct PositionSetup {
  Piece board[kSquareCount] = {};
  Color side_to_move = kWhite;
  uint8_t castling = kNoCastling;  // rights without king and rook at home are dropped
  Square ep_square = kNoSquare;    // dropped unless a capture onto it could follow a double step
  int rule50 = 0;
  int game_ply = 0;
};

class Position {
 public:
  static constexpr std::string_view kStartFen =
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

  Position() = default;
  Position(const Position&) = delete;
  Position& operator=(const Position&) = delete;

  // Sets up a position from FEN; false (and the position unchanged) when
  // the text is malformed or the position unusable (a side without exactly
  // one king, pawns on the first or last rank, more pieces than promotions
  // can give: pawns plus pieces beyond the original set above 8). A king of the side not to
  // move may stand attacked: it is never captured, so the moves generated
  // are those of the side to move that leave its own king safe.
  bool set_fen(std::string_view fen, StateInfo& si);
  // The same checks as set_fen for a position given square by square.
  bool set(const PositionSetup& setup, StateInfo& si);
  std::string fen() const;

  // Board.
  Bitboard pieces() const { return by_color_[kWhite] | by_color_[kBlack]; }
  Bitboard pieces(Color c) const { return by_color_[c]; }
  Bitboard pieces(PieceType pt) const { return by_type_[pt]; }
  Bitboard pieces(PieceType a, PieceType b) const { return by_type_[a] | by_type_[b]; }
  Bitboard pieces(Color c, PieceType pt) const { return by_color_[c] & by_type_[pt]; }
  Bitboard pieces(Color c, PieceType a, PieceType b) const {
    return by_color_[c] & (by_type_[a] | by_type_[b]);
  }
  Piece piece_on(Square s) const { return board_[s]; }
  bool empty(Square s) const { return board_[s] == kNoPiece; }
  Square king_square(Color c) const { return lsb(pieces(c, kKing)); }
  Piece moved_piece(Move m) const { return board_[m.from()]; }

  // State.
  Color side_to_move() const { return side_to_move_; }
  Square ep_square() const { return st_->ep_square; }
  uint8_t castling_rights() const { return st_->castling; }
  bool can_castle(CastlingRights cr) const { return st_->castling & cr; }
  Key key() const { return st_->key; }
  Key pawn_key() const { return st_->pawn_key; }
  int rule50() const { return st_->rule50; }
  int game_ply() const { return game_ply_; }
  Piece captured_piece() const { return st_->captured; }
  // The current state record; the evaluation network keeps its sums
  // there, a cache that does not change the position.
  StateInfo* state() const { return st_; }

  // Checks and attacks.
  Bitboard checkers() const { return st_->checkers; }
  bool in_check() const { return st_->checkers != 0; }
  Bitboard blockers_for_king(Color c) const { return st_->blockers_for_king[c]; }
  Bitboard pinners(Color c) const { return st_->pinners[c]; }
  Bitboard check_squares(PieceType pt) const { return st_->check_squares[pt]; }
  // Pieces of both colours attacking s, with the given occupancy.
  Bitboard attackers_to(Square s, Bitboard occupied) const;
  Bitboard attackers_to(Square s) const { return attackers_to(s, pieces()); }
  // True when a piece of colour c attacks s, with the given occupancy.
  bool attacked_by(Color c, Square s, Bitboard occupied) const;

  // Moves. A hash or killer move is trusted only after pseudo_legal
  // (movegen) and legal; generated moves are legal already.
  bool legal(Move m) const;
  bool gives_check(Move m) const;
  bool capture(Move m) const;
  bool capture_or_promotion(Move m) const { return m.kind() == kPromotion || capture(m); }
  // The type m captures: a pawn for en passant, kNoPieceType for no capture.
  PieceType captured_type(Move m) const {
    return m.kind() == kEnPassant ? kPawn : type_of(piece_on(m.to()));
  }

  void do_move(Move m, StateInfo& new_st) { do_move(m, new_st, gives_check(m)); }
  void do_move(Move m, StateInfo& new_st, bool gives_check);
  void undo_move(Move m);
  void do_null_move(StateInfo& new_st);
  void undo_null_move();
  // The key after m, without making it (for prefetching).
  Key key_after(Move m) const;

  // True when the exchange on m's destination that m starts gains at
  // least threshold centipawns for the mover.
  bool see_ge(Move m, int threshold = 0) const;

  // A repetition: one inside the search (fewer than ply plies ago) or a
  // third occurrence over the game history. is_draw (movegen) adds the
  // fifty-move rule.
  bool is_repetition(int ply) const;
  // Neither side has mating material: kings only, or a lone minor piece.
  bool is_insufficient_material() const;
  // Material of knights, bishops, rooks and queens, in centipawns.
  int non_pawn_material(Color c) const;

 private:
  void put_piece(Piece p, Square s);
  void remove_piece(Square s);
  void move_piece(Square from, Square to);
  bool finish_setup(StateInfo& si);
  void set_check_info(StateInfo& si) const;
  Bitboard slider_blockers(Bitboard sliders, Square s, Bitboard& pinners) const;
  void do_castling_rook(Color us, Square king_to, bool undo, Key* key);

  Piece board_[kSquareCount] = {};
  Bitboard by_type_[kPieceTypeCount] = {};
  Bitboard by_color_[kColorCount] = {};
  Color side_to_move_ = kWhite;
  int game_ply_ = 0;
  StateInfo* st_ = nullptr;
};

}  // namespace corvane::engine
