// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/movegen.h"

#include <new>

#include "engine/rules/attacks.h"

namespace corvane::engine {

namespace {

// Where generated moves go: into a list, or only counted. One generator
// serves both so that perft counts exactly what the search is given.
class ListSink {
 public:
  explicit ListSink(ExtMove* list) : cur_(list) {}
  // Placement new: the slots may be unconstructed (see MoveList).
  void add(Move m) { ::new (static_cast<void*>(cur_++)) ExtMove{m, 0}; }
  void add_targets(Square from, Bitboard targets) {
    while (targets) add(Move(from, pop_lsb(targets)));
  }
  // Pawn moves given by their destinations, each delta squares ahead.
  template <int Delta>
  void add_pawn_moves(Bitboard targets) {
    while (targets) {
      const Square to = pop_lsb(targets);
      add(Move(Square(to - Delta), to));
    }
  }
  template <int Delta, GenType T>
  void add_promotions(Bitboard targets) {
    while (targets) {
      const Square to = pop_lsb(targets), from = Square(to - Delta);
      if constexpr (T != kQuiets) add(Move::make<kPromotion>(from, to, kQueen));
      if constexpr (T != kCaptures) {
        add(Move::make<kPromotion>(from, to, kRook));
        add(Move::make<kPromotion>(from, to, kBishop));
        add(Move::make<kPromotion>(from, to, kKnight));
      }
    }
  }
  ExtMove* end() const { return cur_; }

 private:
  ExtMove* cur_;
};

class CountSink {
 public:
  void add(Move) { ++count_; }
  void add_targets(Square, Bitboard targets) { count_ += popcount(targets); }
  template <int Delta>
  void add_pawn_moves(Bitboard targets) {
    count_ += popcount(targets);
  }
  template <int Delta, GenType T>
  void add_promotions(Bitboard targets) {
    count_ += popcount(targets) * (T == kLegal ? 4 : T == kCaptures ? 1 : 3);
  }
  uint64_t count() const { return count_; }

 private:
  uint64_t count_ = 0;
};

template <Color Us, GenType T, class Sink>
void generate_pawn_moves(const Position& pos, Bitboard pinned, Bitboard check_mask, Sink& sink) {
  constexpr Color Them = ~Us;
  constexpr int Up = Us == kWhite ? 8 : -8;
  constexpr int UpRight = Us == kWhite ? 9 : -7;
  constexpr int UpLeft = Us == kWhite ? 7 : -9;
  constexpr Bitboard Rank7 = Us == kWhite ? kRank7 : kRank2;
  constexpr Bitboard Rank3 = Us == kWhite ? kRank3 : kRank6;

  const Square ksq = pos.king_square(Us);
  const Bitboard empty = ~pos.pieces();
  const Bitboard enemies = pos.pieces(Them) & ~pos.pieces(Them, kKing);
  const Bitboard pawns = pos.pieces(Us, kPawn);

  // Pinned pawns move only along the pin; in check they cannot move at all
  // (the pin line and the check line meet only on the king).
  Bitboard free = pawns & ~pinned;
  Bitboard pinned_pawns = pos.checkers() ? 0 : pawns & pinned;

  const auto emit = [&](Bitboard movers, Bitboard allowed) {
    const Bitboard on7 = movers & Rank7, others = movers & ~Rank7;
    if constexpr (T != kCaptures) {
      Bitboard single = shift<Up>(others) & empty;
      Bitboard twice = shift<Up>(single & Rank3) & empty;
      sink.template add_pawn_moves<Up>(single & allowed);
      sink.template add_pawn_moves<Up + Up>(twice & allowed);
    }
    if constexpr (T != kQuiets) {
      sink.template add_pawn_moves<UpRight>(shift<UpRight>(others) & enemies & allowed);
      sink.template add_pawn_moves<UpLeft>(shift<UpLeft>(others) & enemies & allowed);
    }
    if (on7) {
      sink.template add_promotions<Up, T>(shift<Up>(on7) & empty & allowed);
      sink.template add_promotions<UpRight, T>(shift<UpRight>(on7) & enemies & allowed);
      sink.template add_promotions<UpLeft, T>(shift<UpLeft>(on7) & enemies & allowed);
    }
  };

  emit(free, check_mask);
  while (pinned_pawns) {
    const Square s = pop_lsb(pinned_pawns);
    emit(square_bb(s), line_bb(ksq, s));
  }

  // En passant: the capture removes two pawns from their squares at once,
  // which can expose the king along a rank (or a diagonal), so it is tested
  // on the board as it would be.
  if constexpr (T != kQuiets) {
    const Square ep = pos.ep_square();
    if (ep != kNoSquare) {
      const Square captured = Square(ep - Up);
      if (check_mask & (square_bb(ep) | square_bb(captured))) {
        Bitboard takers = pawn_attacks_from(Them, ep) & pawns;
        while (takers) {
          const Square from = pop_lsb(takers);
          const Bitboard occ =
              (pos.pieces() ^ square_bb(from) ^ square_bb(captured)) | square_bb(ep);
          if (!(rook_attacks(ksq, occ) & pos.pieces(Them, kRook, kQueen)) &&
              !(bishop_attacks(ksq, occ) & pos.pieces(Them, kBishop, kQueen)))
            sink.add(Move::make<kEnPassant>(from, ep));
        }
      }
    }
  }
}

template <Color Us, GenType T, class Sink>
void generate_all(const Position& pos, Sink& sink) {
  constexpr Color Them = ~Us;
  const Square ksq = pos.king_square(Us);
  const Bitboard occ = pos.pieces();
  const Bitboard checkers = pos.checkers();
  const Bitboard enemies = pos.pieces(Them) & ~pos.pieces(Them, kKing);
  const Bitboard kind_targets =
      T == kCaptures ? enemies : T == kQuiets ? ~occ : enemies | ~occ;

  // 1. The king, onto squares no enemy attacks once it has left its own.
  Bitboard king_targets = king_attacks(ksq) & kind_targets;
  const Bitboard without_king = occ ^ square_bb(ksq);
  while (king_targets) {
    const Square to = pop_lsb(king_targets);
    if (!pos.attacked_by(Them, to, without_king)) sink.add(Move(ksq, to));
  }
  if (more_than_one(checkers)) return;

  // 2. In check, the others must take the checker or step between.
  const Bitboard check_mask = checkers ? between_bb(ksq, lsb(checkers)) : ~Bitboard(0);
  const Bitboard targets = kind_targets & check_mask;
  const Bitboard pinned = pos.blockers_for_king(Us) & pos.pieces(Us);

  generate_pawn_moves<Us, T>(pos, pinned, check_mask, sink);

  // 3. Knights (a pinned knight never moves) and sliders (a pinned one
  // only along its pin, and not at all in check).
  for (Bitboard b = pos.pieces(Us, kKnight) & ~pinned; b;) {
    const Square from = pop_lsb(b);
    sink.add_targets(from, knight_attacks(from) & targets);
  }
  const Bitboard movable = checkers ? ~pinned : ~Bitboard(0);
  for (Bitboard b = pos.pieces(Us, kBishop, kQueen) & movable; b;) {
    const Square from = pop_lsb(b);
    Bitboard to = bishop_attacks(from, occ) & targets;
    if (pinned & square_bb(from)) to &= line_bb(ksq, from);
    sink.add_targets(from, to);
  }
  for (Bitboard b = pos.pieces(Us, kRook, kQueen) & movable; b;) {
    const Square from = pop_lsb(b);
    Bitboard to = rook_attacks(from, occ) & targets;
    if (pinned & square_bb(from)) to &= line_bb(ksq, from);
    sink.add_targets(from, to);
  }

  // 4. Castling: rights imply king and rook at home; the squares between
  // must be empty and those the king crosses or reaches unattacked.
  if constexpr (T != kCaptures) {
    if (!checkers) {
      constexpr Square e1 = relative_square(Us, kE1);
      constexpr CastlingRights oo = Us == kWhite ? kWhiteOO : kBlackOO;
      constexpr CastlingRights ooo = Us == kWhite ? kWhiteOOO : kBlackOOO;
      if (pos.can_castle(oo) && !(occ & between_bb(e1, relative_square(Us, kH1)) &
                                   ~square_bb(relative_square(Us, kH1))) &&
          !pos.attacked_by(Them, relative_square(Us, kF1), occ) &&
          !pos.attacked_by(Them, relative_square(Us, kG1), occ))
        sink.add(Move::make<kCastling>(e1, relative_square(Us, kG1)));
      if (pos.can_castle(ooo) && !(occ & between_bb(e1, relative_square(Us, kA1)) &
                                    ~square_bb(relative_square(Us, kA1))) &&
          !pos.attacked_by(Them, relative_square(Us, kD1), occ) &&
          !pos.attacked_by(Them, relative_square(Us, kC1), occ))
        sink.add(Move::make<kCastling>(e1, relative_square(Us, kC1)));
    }
  }
}

}  // namespace

template <GenType T>
ExtMove* generate(const Position& pos, ExtMove* list) {
  ListSink sink(list);
  if (pos.side_to_move() == kWhite)
    generate_all<kWhite, T>(pos, sink);
  else
    generate_all<kBlack, T>(pos, sink);
  return sink.end();
}

template ExtMove* generate<kCaptures>(const Position&, ExtMove*);
template ExtMove* generate<kQuiets>(const Position&, ExtMove*);
template ExtMove* generate<kLegal>(const Position&, ExtMove*);

uint64_t count_legal_moves(const Position& pos) {
  CountSink sink;
  if (pos.side_to_move() == kWhite)
    generate_all<kWhite, kLegal>(pos, sink);
  else
    generate_all<kBlack, kLegal>(pos, sink);
  return sink.count();
}

bool pseudo_legal(const Position& pos, Move m) {
  if (!m.is_ok()) return false;
  // Special moves are rare as hash moves: the generator settles them.
  if (m.kind() != kNormal) return MoveList<kLegal>(pos).contains(m);

  const Color us = pos.side_to_move();
  const Square from = m.from(), to = m.to();
  const Piece pc = pos.piece_on(from);
  if (pc == kNoPiece || color_of(pc) != us) return false;
  if (pos.pieces(us) & square_bb(to)) return false;
  if (pos.pieces(kKing) & square_bb(to)) return false;

  if (type_of(pc) == kPawn) {
    // Moves to the last rank are promotions, which are not kNormal.
    if ((kRank1 | kRank8) & square_bb(to)) return false;
    const int push = pawn_push(us);
    const bool capture = pawn_attacks_from(us, from) & pos.pieces(~us) & square_bb(to);
    const bool single = int(to) == int(from) + push && pos.empty(to);
    const bool twice = int(to) == int(from) + 2 * push && relative_rank(us, rank_of(from)) == 1 &&
                       pos.empty(to) && pos.empty(Square(from + push));
    if (!capture && !single && !twice) return false;
  } else if (!(attacks_of(type_of(pc), from, pos.pieces()) & square_bb(to))) {
    return false;
  }

  // In check, anything but a king move must block or take the one checker;
  // Position::legal settles the king's moves.
  if (pos.checkers() && type_of(pc) != kKing) {
    if (more_than_one(pos.checkers())) return false;
    if (!(between_bb(pos.king_square(us), lsb(pos.checkers())) & square_bb(to))) return false;
  }
  return true;
}

bool is_draw(const Position& pos, int ply) {
  if (pos.rule50() > 99 && (!pos.checkers() || MoveList<kLegal>(pos).size())) return true;
  return pos.is_repetition(ply);
}

}  // namespace corvane::engine
