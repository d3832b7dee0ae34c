// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/position.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/rules/attacks.h"
#include "engine/rules/zobrist.h"

namespace corvane::engine {

namespace {

// Keeps a chess position as a piece-per-square array with matching bitboards by type and colour,
// and moves it forwards and back. A FEN is parsed into a setup, which is checked before the board
// is touched; derived facts such as keys, checkers, pins and checking squares go into a StateInfo
// supplied by the caller. Making a move links a new StateInfo to the previous one, so undoing
// moves the pieces back and regains the rest by following that link. The legality, check and
// exchange tests read the pins and checking squares stored there.
constexpr std::string_view kPieceLetters = " PNBRQK  pnbrqk";

// The rights that survive a move from or to each square.
constexpr std::array<uint8_t, kSquareCount> kCastlingMask = [] {
  // A move ANDs the masks of its two squares, so one lookup covers king moves, rook moves and
  // rooks captured at home. Rook h1 takes rook h8, for instance, clears kWhiteOO and kBlackOO
  // together. Squares not set below keep all rights.
  std::array<uint8_t, kSquareCount> mask{};
  mask.fill(kAnyCastling);
  mask[kE1] = kBlackCastling;
  mask[kA1] = kAnyCastling & ~kWhiteOOO;
  mask[kH1] = kAnyCastling & ~kWhiteOO;
  mask[kE8] = kWhiteCastling;
  mask[kA8] = kAnyCastling & ~kBlackOOO;
  mask[kH8] = kAnyCastling & ~kBlackOO;
  return mask;
}();

// Rook squares of a castling move given by the king's destination.
Square castling_rook_from(Color us, Square king_to) {
  // The generator castles only to the g or c file, so file 6 means the h-rook and anything else
  // the a-rook.
  return relative_square(us, file_of(king_to) == 6 ? kH1 : kA1);
}
Square castling_rook_to(Color us, Square king_to) {
  return relative_square(us, file_of(king_to) == 6 ? kF1 : kD1);
}

// Reads one FEN field and advances past the blanks after it.
// The squares of a 64-byte board holding value: sixteen bytes compared at
// once where SSE2 is there, since the rules exports set up a position on
// every call.
Bitboard squares_holding(const Piece (&board)[kSquareCount], uint8_t value) {
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(char(value));
  Bitboard set = 0;
  for (int k = 0; k < 4; ++k) {
    // The unaligned load puts no alignment demand on the caller's board.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board + 16 * k));
    // Equal bytes become 0xFF and movemask gathers their top bits, lowest byte first, so round k
    // yields squares 16k to 16k + 15.
    set |= Bitboard(uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)))) << (16 * k);
  }
  return set;
#else
  Bitboard set = 0;
  for (int s = 0; s < kSquareCount; ++s) set |= Bitboard(board[s] == value) << s;
  return set;
#endif
}

// Skips leading blanks, cuts the text at the next blank or the end, and leaves the rest for the
// next call. When only blanks remain the field is empty, which set_fen refuses for the first four
// fields but accepts for the two counters.
std::string_view next_field(std::string_view& text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    text = {};
    return {};
  }
  text.remove_prefix(start);
  const size_t end = std::min(text.find(' '), text.size());
  const std::string_view field = text.substr(0, end);
  text.remove_prefix(end);
  return field;
}

// The whole field must be a number: trailing characters, overflow and a minus sign are refused. An
// empty field fails too, so callers test for that first.
bool parse_int(std::string_view field, int& value) {
  const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  return ec == std::errc() && ptr == field.data() + field.size() && value >= 0;
}

}  // namespace

bool Position::set_fen(std::string_view fen, StateInfo& si) {
  PositionSetup setup;
  std::string_view rest = fen;

  // 1. Placement, from a8 rank by rank.
  const std::string_view placement = next_field(rest);
  int file = 0, rank = 7;
  for (const char c : placement) {
    if (c == '/') {
      // A slash is valid only after exactly eight files, and not after the last rank, so short
      // ranks and a ninth rank are both refused.
      if (file != 8 || rank == 0) return false;
      file = 0;
      --rank;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return false;
    } else {
      // The letter's index is the piece code: 'P' is at 1 and 'p' at 9, the distance of eight that
      // set() relies on. The blanks stand at codes that are no piece, hence the test for ' '.
      const size_t p = kPieceLetters.find(c);
      if (p == std::string_view::npos || c == ' ' || file > 7) return false;
      setup.board[make_square(file++, rank)] = Piece(p);
    }
  }
  if (file != 8 || rank != 0) return false;

  // 2. Side to move.
  const std::string_view side = next_field(rest);
  if (side != "w" && side != "b") return false;
  setup.side_to_move = side == "w" ? kWhite : kBlack;

  // 3. Castling rights.
  const std::string_view castling = next_field(rest);
  if (castling.empty()) return false;
  if (castling != "-") {
    for (const char c : castling) {
      switch (c) {
        case 'K': setup.castling |= kWhiteOO; break;
        case 'Q': setup.castling |= kWhiteOOO; break;
        case 'k': setup.castling |= kBlackOO; break;
        case 'q': setup.castling |= kBlackOOO; break;
        default: return false;
      }
    }
  }

  // 4. En passant square.
  const std::string_view ep = next_field(rest);
  if (ep.empty()) return false;
  if (ep != "-") {
    if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || ep[1] < '1' || ep[1] > '8') return false;
    setup.ep_square = make_square(ep[0] - 'a', ep[1] - '1');
  }

  // 5. Optional move counters.
  int rule50 = 0, move_number = 1;
  const std::string_view halfmove = next_field(rest);
  if (!halfmove.empty() && !parse_int(halfmove, rule50)) return false;
  const std::string_view fullmove = next_field(rest);
  if (!fullmove.empty() && !parse_int(fullmove, move_number)) return false;
  // The caps keep later arithmetic in range; doubling a move number near the int limit would
  // overflow. Move 3 with Black to move gives 2 * 2 + 1 = 5 plies, which fen() turns back into
  // move 3. Move 0 is raised to ply 0 before the side is added.
  setup.rule50 = std::min(rule50, 1000);
  setup.game_ply = std::max(0, 2 * (std::min(move_number, 100000) - 1)) + setup.side_to_move;

  return set(setup, si);
}

bool Position::set(const PositionSetup& setup, StateInfo& si) {
  // Build the sets aside first, so that a refused setup changes nothing.
  // Any square that is neither empty nor one of the twelve pieces refuses it.
  Bitboard by_piece[kPieceCount];
  Bitboard known = 0;
  for (const Piece p : {kWhitePawn, kWhiteKnight, kWhiteBishop, kWhiteRook, kWhiteQueen,
                        kWhiteKing, kBlackPawn, kBlackKnight, kBlackBishop, kBlackRook,
                        kBlackQueen, kBlackKing})
    known |= by_piece[p] = squares_holding(setup.board, p);
  // A byte that is no known code is missing from known and also from the empty set, so the two
  // sides of the comparison differ at its square.
  if (known != ~squares_holding(setup.board, kNoPiece)) return false;
  Bitboard by_type[kPieceTypeCount] = {}, by_color[kColorCount] = {};
  for (int pt = kPawn; pt <= kKing; ++pt) {
    by_type[pt] = by_piece[pt] | by_piece[pt + 8];
    by_color[kWhite] |= by_piece[pt];
    by_color[kBlack] |= by_piece[pt + 8];
  }
  // Pins, checks and king moves all start from one king square per side, and a pawn on the last
  // rank would have no square to step to.
  if (popcount(by_piece[kWhiteKing]) != 1 || popcount(by_piece[kBlackKing]) != 1 ||
      (by_type[kPawn] & (kRank1 | kRank8)))
    return false;
  // Material no game can reach, which could also hold more moves than a
  // move list: each piece beyond the original set needs a promoted pawn.
  for (const Color c : {kWhite, kBlack}) {
    const auto count = [&](PieceType pt) { return popcount(by_piece[make_piece(c, pt)]); };
    const int promoted = std::max(0, count(kQueen) - 1) + std::max(0, count(kRook) - 2) +
                         std::max(0, count(kBishop) - 2) + std::max(0, count(kKnight) - 2);
    // Three queens and three rooks need 2 + 1 = 3 promotions, so at most five pawns may remain
    // beside them.
    if (count(kPawn) + promoted > 8) return false;
  }

  // The object changes from here on. The copies come before the castling and en-passant tests,
  // which read the new board through piece_on.
  std::memcpy(board_, setup.board, sizeof(board_));
  std::memcpy(by_type_, by_type, sizeof(by_type_));
  std::memcpy(by_color_, by_color, sizeof(by_color_));
  side_to_move_ = setup.side_to_move;
  game_ply_ = std::max(0, setup.game_ply);

  si.rule50 = std::max(0, setup.rule50);
  // This zero bounds the repetition search in do_move. A FEN may bring a rule50 of 40 with no
  // earlier states behind it, and the smaller of the two counters stops the walk before it passes
  // the null previous link.
  si.plies_from_null = 0;
  si.castling = kNoCastling;
  si.ep_square = kNoSquare;
  si.captured = kNoPiece;
  si.repetition = 0;
  si.previous = nullptr;
  si.changes.count = 0;
  si.accumulator.ready = false;
  // Rights need the king and the rook at home.
  const auto at_home = [&](Color c, Square rook) {
    return piece_on(relative_square(c, kE1)) == make_piece(c, kKing) &&
           piece_on(relative_square(c, rook)) == make_piece(c, kRook);
  };
  if ((setup.castling & kWhiteOO) && at_home(kWhite, kH1)) si.castling |= kWhiteOO;
  if ((setup.castling & kWhiteOOO) && at_home(kWhite, kA1)) si.castling |= kWhiteOOO;
  if ((setup.castling & kBlackOO) && at_home(kBlack, kH1)) si.castling |= kBlackOO;
  if ((setup.castling & kBlackOOO) && at_home(kBlack, kA1)) si.castling |= kBlackOOO;

  // An en-passant square counts only where a double step could have just
  // crossed it and a pawn of the side to move could take onto it.
  const Color us = side_to_move_, them = ~us;
  // With White to move and e6 given, e6 and e7 must be empty, e5 must hold a black pawn, and a
  // white pawn must stand on d5 or f5. do_move applies the same taker test, so a position gets the
  // same key whether it is set up or reached by play.
  const Square ep = setup.ep_square;
  if (is_ok(ep) && relative_rank(us, rank_of(ep)) == 5 && empty(ep) &&
      empty(Square(ep + pawn_push(us))) &&
      piece_on(Square(ep - pawn_push(us))) == make_piece(them, kPawn) &&
      (pawn_attacks_from(them, ep) & pieces(us, kPawn)))
    si.ep_square = ep;

  st_ = &si;
  return finish_setup(si);
}

bool Position::finish_setup(StateInfo& si) {
  // Builds from nothing what do_move keeps current by XOR. Both must fold in the same terms, or
  // equal positions would get different keys and repetitions would be missed.
  si.key = si.pawn_key = 0;
  for (Bitboard b = pieces(); b;) {
    const Square s = pop_lsb(b);
    si.key ^= zobrist::psq[board_[s]][s];
    if (type_of(board_[s]) == kPawn) si.pawn_key ^= zobrist::psq[board_[s]][s];
  }
  if (si.ep_square != kNoSquare) si.key ^= zobrist::enpassant[file_of(si.ep_square)];
  si.key ^= zobrist::castling[si.castling];
  if (side_to_move_ == kBlack) si.key ^= zobrist::side;
  si.checkers = attackers_to(king_square(side_to_move_)) & pieces(~side_to_move_);
  set_check_info(si);
  return true;
}

std::string Position::fen() const {
  std::string out;
  for (int rank = 7; rank >= 0; --rank) {
    int gap = 0;
    for (int file = 0; file < 8; ++file) {
      const Piece p = board_[make_square(file, rank)];
      if (p == kNoPiece) {
        ++gap;
        continue;
      }
      // A run of empty squares is written only when a piece or the end of the rank closes it.
      if (gap) out += char('0' + gap);
      gap = 0;
      out += kPieceLetters[p];
    }
    if (gap) out += char('0' + gap);
    if (rank) out += '/';
  }
  out += side_to_move_ == kWhite ? " w " : " b ";
  if (can_castle(kWhiteOO)) out += 'K';
  if (can_castle(kWhiteOOO)) out += 'Q';
  if (can_castle(kBlackOO)) out += 'k';
  if (can_castle(kBlackOOO)) out += 'q';
  if (!can_castle(kAnyCastling)) out += '-';
  out += ' ';
  if (ep_square() == kNoSquare) {
    out += '-';
  } else {
    out += char('a' + file_of(ep_square()));
    out += char('1' + rank_of(ep_square()));
  }
  out += ' ' + std::to_string(rule50()) + ' ' + std::to_string(1 + (game_ply_ - side_to_move_) / 2);
  return out;
}

// The square must be empty: a piece already there would lose its array entry but keep its bits in
// the type and colour sets.
void Position::put_piece(Piece p, Square s) {
  board_[s] = p;
  by_type_[type_of(p)] |= square_bb(s);
  by_color_[color_of(p)] |= square_bb(s);
}

void Position::remove_piece(Square s) {
  const Piece p = board_[s];
  by_type_[type_of(p)] ^= square_bb(s);
  by_color_[color_of(p)] ^= square_bb(s);
  board_[s] = kNoPiece;
}

// Flips both squares at once, so from must be occupied and to empty. If rook took rook without the
// victim being removed first, the XOR would clear both bits and leave neither rook in the set.
void Position::move_piece(Square from, Square to) {
  const Piece p = board_[from];
  const Bitboard from_to = square_bb(from) | square_bb(to);
  by_type_[type_of(p)] ^= from_to;
  by_color_[color_of(p)] ^= from_to;
  board_[from] = kNoPiece;
  board_[to] = p;
}

// Looks outwards from s: a white pawn attacks s exactly when a black pawn on s would attack it,
// and the other way round. The occupied set shapes only the slider rays, so a caller that lifts
// pieces off must mask them out of the result itself.
Bitboard Position::attackers_to(Square s, Bitboard occupied) const {
  return (pawn_attacks_from(kBlack, s) & pieces(kWhite, kPawn)) |
         (pawn_attacks_from(kWhite, s) & pieces(kBlack, kPawn)) |
         (knight_attacks(s) & pieces(kKnight)) |
         (rook_attacks(s, occupied) & pieces(kRook, kQueen)) |
         (bishop_attacks(s, occupied) & pieces(kBishop, kQueen)) |
         (king_attacks(s) & pieces(kKing));
}

bool Position::attacked_by(Color c, Square s, Bitboard occupied) const {
  const Bitboard theirs = pieces(c);
  return (pawn_attacks_from(~c, s) & theirs & pieces(kPawn)) ||
         (knight_attacks(s) & theirs & pieces(kKnight)) ||
         (king_attacks(s) & theirs & pieces(kKing)) ||
         (rook_attacks(s, occupied) & theirs & pieces(kRook, kQueen)) ||
         (bishop_attacks(s, occupied) & theirs & pieces(kBishop, kQueen));
}

// Takes the sliders that would hit s on an empty board and looks at what stands between. A single
// piece of either colour is a blocker: one of the king's own colour is pinned, one of the other
// colour can uncover a check. Only the first case records a pinner. s must be occupied, as its
// piece decides the colour.
Bitboard Position::slider_blockers(Bitboard sliders, Square s, Bitboard& pinners) const {
  Bitboard blockers = 0;
  pinners = 0;
  Bitboard snipers = ((rook_attacks(s, 0) & pieces(kQueen, kRook)) |
                      (bishop_attacks(s, 0) & pieces(kQueen, kBishop))) &
                     sliders;
  // Every piece counts as a blocker here, snipers too: a slider screened
  // by another slider pins nothing.
  while (snipers) {
    const Square sniper = pop_lsb(snipers);
    // between_bb includes its far end, so the sniper is taken out, or it would count as its own
    // blocker.
    const Bitboard b = between_bb(s, sniper) & pieces() & ~square_bb(sniper);
    if (b && !more_than_one(b)) {
      blockers |= b;
      if (b & pieces(color_of(board_[s]))) pinners |= square_bb(sniper);
    }
  }
  return blockers;
}

void Position::set_check_info(StateInfo& si) const {
  si.blockers_for_king[kWhite] =
      slider_blockers(pieces(kBlack), king_square(kWhite), si.pinners[kBlack]);
  si.blockers_for_king[kBlack] =
      slider_blockers(pieces(kWhite), king_square(kBlack), si.pinners[kWhite]);
  // Looking out from the enemy king gives, for each piece type, the squares from which the side to
  // move would check it. do_move therefore calls this only after switching sides. A king gives no
  // direct check, so its set is empty.
  const Square ksq = king_square(~side_to_move_);
  si.check_squares[kPawn] = pawn_attacks_from(~side_to_move_, ksq);
  si.check_squares[kKnight] = knight_attacks(ksq);
  si.check_squares[kBishop] = bishop_attacks(ksq, pieces());
  si.check_squares[kRook] = rook_attacks(ksq, pieces());
  si.check_squares[kQueen] = si.check_squares[kBishop] | si.check_squares[kRook];
  si.check_squares[kKing] = 0;
}

bool Position::capture(Move m) const {
  return m.kind() == kEnPassant || (m.kind() != kCastling && !empty(m.to()));
}

bool Position::legal(Move m) const {
  // pseudo_legal (movegen) has checked special moves completely.
  if (m.kind() != kNormal) return true;
  const Color us = side_to_move_;
  const Square from = m.from(), to = m.to();
  // The king is lifted off first. Otherwise, with a rook on e8 checking a king on e2, the king
  // would shield e1 and stepping back there would look legal.
  if (type_of(board_[from]) == kKing) return !attacked_by(~us, to, pieces() ^ square_bb(from));
  // A pinned piece may still move along the line through its king, towards the pinner or away from
  // it.
  return !(blockers_for_king(us) & pieces(us) & square_bb(from)) ||
         aligned(from, to, king_square(us));
}

// Must be asked before the move is made, since it reads the moving piece from its old square and
// the checking squares of the current state.
bool Position::gives_check(Move m) const {
  const Color us = side_to_move_;
  const Square from = m.from(), to = m.to();
  const Square ksq = king_square(~us);

  if (check_squares(type_of(board_[from])) & square_bb(to)) return true;
  // Leaving the line uncovers the slider behind; moving along it keeps the line blocked.
  if ((blockers_for_king(~us) & square_bb(from)) && !aligned(from, to, ksq)) return true;

  switch (m.kind()) {
    case kNormal: return false;
    case kPromotion:
      // The pawn is lifted off because the new piece may check through the square it left: e7-e8
      // with a queen checks a king on e2 if the file between is clear.
      return attacks_of(m.promotion_type(), to, pieces() ^ square_bb(from)) & square_bb(ksq);
    case kEnPassant: {
      const Square captured = make_square(file_of(to), rank_of(from));
      const Bitboard occ = (pieces() ^ square_bb(from) ^ square_bb(captured)) | square_bb(to);
      return (rook_attacks(ksq, occ) & pieces(us, kQueen, kRook)) |
             (bishop_attacks(ksq, occ) & pieces(us, kQueen, kBishop));
    }
    case kCastling: {
      const Square rook_from = castling_rook_from(us, to), rook_to = castling_rook_to(us, to);
      // Only the rook can check here, so king and rook are both placed on their new squares before
      // its rays are drawn.
      const Bitboard occ = (pieces() ^ square_bb(from) ^ square_bb(rook_from)) | square_bb(to) |
                           square_bb(rook_to);
      return rook_attacks(rook_to, occ) & square_bb(ksq);
    }
  }
  return false;
}

void Position::do_castling_rook(Color us, Square king_to, bool undo, Key* key) {
  const Square rook_from = castling_rook_from(us, king_to), rook_to = castling_rook_to(us, king_to);
  if (undo) {
    move_piece(rook_to, rook_from);
    return;
  }
  move_piece(rook_from, rook_to);
  const Piece rook = make_piece(us, kRook);
  *key ^= zobrist::psq[rook][rook_from] ^ zobrist::psq[rook][rook_to];
}

// new_st is linked in, not copied, so it must outlive the move until undo_move and must not be the
// current state. gives_check must be correct for m: when false, checkers is set to empty without
// looking.
void Position::do_move(Move m, StateInfo& new_st, bool gives_check) {
  Key key = st_->key ^ zobrist::side;

  new_st.pawn_key = st_->pawn_key;
  new_st.rule50 = st_->rule50 + 1;
  new_st.plies_from_null = st_->plies_from_null + 1;
  new_st.castling = st_->castling;
  new_st.ep_square = st_->ep_square;
  new_st.previous = st_;
  new_st.changes.count = 0;
  new_st.accumulator.ready = false;
  st_ = &new_st;
  ++game_ply_;

  const Color us = side_to_move_, them = ~us;
  const Square from = m.from(), to = m.to();
  const Piece pc = board_[from];
  Piece captured = m.kind() == kEnPassant ? make_piece(them, kPawn) : board_[to];

  if (m.kind() == kCastling) {
    do_castling_rook(us, to, false, &key);
    captured = kNoPiece;
    st_->changes.add(make_piece(us, kRook), castling_rook_from(us, to), castling_rook_to(us, to));
  }

  if (captured != kNoPiece) {
    // An en-passant victim stands one step behind the target: White takes on e6 and the pawn
    // leaves e5. The removal comes before move_piece, which needs an empty target.
    const Square capsq = m.kind() == kEnPassant ? Square(to - pawn_push(us)) : to;
    if (type_of(captured) == kPawn) st_->pawn_key ^= zobrist::psq[captured][capsq];
    remove_piece(capsq);
    st_->changes.add(captured, capsq, kNoSquare);
    key ^= zobrist::psq[captured][capsq];
    st_->rule50 = 0;
  }

  key ^= zobrist::psq[pc][from] ^ zobrist::psq[pc][to];

  if (st_->ep_square != kNoSquare) {
    key ^= zobrist::enpassant[file_of(st_->ep_square)];
    st_->ep_square = kNoSquare;
  }

  if (st_->castling && (kCastlingMask[from] & kCastlingMask[to]) != kAnyCastling) {
    // The key holds one number per combination of rights, so the old one is taken out before the
    // change and the new one put in after.
    key ^= zobrist::castling[st_->castling];
    st_->castling &= kCastlingMask[from] & kCastlingMask[to];
    key ^= zobrist::castling[st_->castling];
  }

  move_piece(from, to);

  if (m.kind() == kPromotion)
    st_->changes.add(pc, from, kNoSquare);
  else
    st_->changes.add(pc, from, to);

  if (type_of(pc) == kPawn) {
    // Only a double step makes this XOR 16: e2-e4 is 12 ^ 28 = 16, while single steps and captures
    // differ by 7, 8 or 9.
    if ((int(to) ^ int(from)) == 16) {
      const Square passed = Square(to - pawn_push(us));
      // The square is recorded only if an enemy pawn stands ready to take. Otherwise the key would
      // differ from that of the same position without it, and repetitions would be missed.
      if (pawn_attacks_from(us, passed) & pieces(them, kPawn)) {
        st_->ep_square = passed;
        key ^= zobrist::enpassant[file_of(passed)];
      }
      st_->pawn_key ^= zobrist::psq[pc][from] ^ zobrist::psq[pc][to];
    } else if (m.kind() == kPromotion) {
      const Piece promoted = make_piece(us, m.promotion_type());
      remove_piece(to);
      put_piece(promoted, to);
      st_->changes.add(promoted, kNoSquare, to);
      // The key already had the pawn moved to the last rank, so that pawn is swapped for the new
      // piece. The pawn key never had it there and only loses the starting square.
      key ^= zobrist::psq[pc][to] ^ zobrist::psq[promoted][to];
      st_->pawn_key ^= zobrist::psq[pc][from];
    } else {
      st_->pawn_key ^= zobrist::psq[pc][from] ^ zobrist::psq[pc][to];
    }
    st_->rule50 = 0;
  }

  st_->captured = captured;
  st_->key = key;
  side_to_move_ = them;
  st_->checkers = gives_check ? attackers_to(king_square(them)) & pieces(us) : 0;
  set_check_info(*st_);

  // Same position earlier? Only positions since the last irreversible move
  // and the last null move can be, and only with the same side to move.
  st_->repetition = 0;
  // Four plies are the fewest that can bring a position back, and steps of two keep the same side
  // to move.
  const int end = std::min(st_->rule50, st_->plies_from_null);
  if (end >= 4) {
    const StateInfo* stp = st_->previous->previous;
    for (int i = 4; i <= end; i += 2) {
      stp = stp->previous->previous;
      if (stp->key == st_->key) {
        // Stores the distance back, negated when the earlier position was itself a repetition,
        // which makes this at least the third occurrence.
        st_->repetition = stp->repetition ? -i : i;
        break;
      }
    }
  }
}

// m must be the last move made. A promoted piece becomes a pawn again before it steps back, and a
// captured piece returns only once the mover has left, as put_piece needs an empty square. Keys,
// rights and counters come back with the previous state.
void Position::undo_move(Move m) {
  side_to_move_ = ~side_to_move_;
  const Color us = side_to_move_;
  const Square from = m.from(), to = m.to();

  if (m.kind() == kPromotion) {
    remove_piece(to);
    put_piece(make_piece(us, kPawn), to);
  }
  if (m.kind() == kCastling) {
    move_piece(to, from);
    do_castling_rook(us, to, true, nullptr);
  } else {
    move_piece(to, from);
    if (st_->captured != kNoPiece) {
      const Square capsq = m.kind() == kEnPassant ? Square(to - pawn_push(us)) : to;
      put_piece(st_->captured, capsq);
    }
  }
  st_ = st_->previous;
  --game_ply_;
}

void Position::do_null_move(StateInfo& new_st) {
  // The copy keeps the sums: a null move changes no piece.
  new_st = *st_;
  new_st.previous = st_;
  new_st.changes.count = 0;
  st_ = &new_st;
  if (st_->ep_square != kNoSquare) {
    st_->key ^= zobrist::enpassant[file_of(st_->ep_square)];
    st_->ep_square = kNoSquare;
  }
  st_->key ^= zobrist::side;
  ++st_->rule50;
  // Stops the repetition search from looking across the pass.
  st_->plies_from_null = 0;
  st_->captured = kNoPiece;
  st_->repetition = 0;
  side_to_move_ = ~side_to_move_;
  // Passing moves no piece, so it cannot open a new check on the side now to move.
  st_->checkers = 0;
  set_check_info(*st_);
}

// do_null_move left game_ply_ and the pieces alone, so only the state link and the side are turned
// back.
void Position::undo_null_move() {
  st_ = st_->previous;
  side_to_move_ = ~side_to_move_;
}

// Equals the key do_move would produce for a normal move that leaves castling rights and the
// en-passant square as they are; changes to those, and the extra steps of special moves, are not
// folded in.
Key Position::key_after(Move m) const {
  const Square from = m.from(), to = m.to();
  const Piece pc = board_[from];
  Key k = st_->key ^ zobrist::side ^ zobrist::psq[pc][from] ^ zobrist::psq[pc][to];
  if (board_[to] != kNoPiece) k ^= zobrist::psq[board_[to]][to];
  return k;
}

// Tells whether the exchange m starts on its target square nets at least threshold, without making
// any move. Special moves are taken as an even exchange worth 0.
bool Position::see_ge(Move m, int threshold) const {
  if (m.kind() != kNormal) return 0 >= threshold;

  const Square from = m.from(), to = m.to();
  int swap = kPieceValue[type_of(board_[to])] - threshold;
  // Even winning the target for nothing falls short.
  if (swap < 0) return false;
  swap = kPieceValue[type_of(board_[from])] - swap;
  // Even losing the moving piece at once for the target still meets the threshold, so the replies
  // need no look.
  if (swap <= 0) return true;

  Bitboard occupied = pieces() ^ square_bb(from) ^ square_bb(to);
  Color stm = color_of(board_[from]);
  Bitboard attackers = attackers_to(to, occupied);
  // res is the answer should the exchange stop now, and flips with each capture; comparing swap
  // with it lets a tie go to the side that moved first. Taking a pawn as 100 and a rook as 500,
  // rook takes a pawn guarded by a pawn at threshold 0: swap is 100, then 400; the reply sets res
  // to 0 and swap to 100 - 400 = -300, so the loop ends with false.
  int res = 1;

  // Each side in turn takes with its least valuable attacker; x-ray
  // attackers behind it join. Pinned pieces take part only once their
  // pinner has left the board.
  while (true) {
    stm = ~stm;
    attackers &= occupied;
    Bitboard stm_attackers = attackers & pieces(stm);
    if (!stm_attackers) break;
    if (pinners(~stm) & occupied) {
      stm_attackers &= ~blockers_for_king(stm);
      if (!stm_attackers) break;
    }
    res ^= 1;

    Bitboard bb;
    if ((bb = stm_attackers & pieces(kPawn))) {
      if ((swap = kPieceValue[kPawn] - swap) < res) break;
      occupied ^= square_bb(lsb(bb));
      // A pawn captures diagonally, so its departure can open only a diagonal to the target.
      attackers |= bishop_attacks(to, occupied) & pieces(kBishop, kQueen);
    } else if ((bb = stm_attackers & pieces(kKnight))) {
      if ((swap = kPieceValue[kKnight] - swap) < res) break;
      // No line is reopened here, since a knight never shares a rank, file or diagonal with the
      // square it attacks.
      occupied ^= square_bb(lsb(bb));
    } else if ((bb = stm_attackers & pieces(kBishop))) {
      if ((swap = kPieceValue[kBishop] - swap) < res) break;
      occupied ^= square_bb(lsb(bb));
      attackers |= bishop_attacks(to, occupied) & pieces(kBishop, kQueen);
    } else if ((bb = stm_attackers & pieces(kRook))) {
      if ((swap = kPieceValue[kRook] - swap) < res) break;
      occupied ^= square_bb(lsb(bb));
      attackers |= rook_attacks(to, occupied) & pieces(kRook, kQueen);
    } else if ((bb = stm_attackers & pieces(kQueen))) {
      if ((swap = kPieceValue[kQueen] - swap) < res) break;
      occupied ^= square_bb(lsb(bb));
      attackers |= (bishop_attacks(to, occupied) & pieces(kBishop, kQueen)) |
                   (rook_attacks(to, occupied) & pieces(kRook, kQueen));
    } else {
      // The king takes last: it may only if the other side has nothing left.
      return (attackers & ~pieces(stm)) ? res ^ 1 : res;
    }
  }
  return bool(res);
}

bool Position::is_repetition(int ply) const {
  // At ply 6 a distance of 4 counts and one of 8 does not; a negative distance, the third
  // occurrence, is below any ply from 0 up.
  return st_->repetition && st_->repetition < ply;
}

bool Position::is_insufficient_material() const {
  if (pieces(kPawn) | pieces(kRook) | pieces(kQueen)) return false;
  const Bitboard minors = pieces(kKnight, kBishop);
  // Bare kings or a single minor piece. Two or more minors that include a knight are not counted
  // as a draw below.
  if (!more_than_one(minors)) return true;
  // Bishops only, all on squares of one colour: no mate is possible.
  return !pieces(kKnight) && (!(minors & kDarkSquares) || !(minors & ~kDarkSquares));
}

int Position::non_pawn_material(Color c) const {
  int total = 0;
  for (PieceType pt : {kKnight, kBishop, kRook, kQueen})
    total += popcount(pieces(c, pt)) * kPieceValue[pt];
  return total;
}

}  // namespace corvane::engine
