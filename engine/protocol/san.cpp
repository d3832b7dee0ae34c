// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/protocol/san.h"

#include <cctype>

#include "engine/rules/movegen.h"
#include "engine/rules/uci_move.h"

namespace corvane::engine {
namespace {

// Converts between legal moves and their text. Writing looks through the legal moves to see how
// much of the origin square must be named, then makes the move and takes it back to find check or
// mate. Reading strips trailing marks and tries castling, coordinate form and piece notation in
// turn, where Move::none() from one parser lets the next one try. Each parser turns the text into
// a test on moves and accepts it only when exactly one legal move passes.
constexpr std::string_view kPieceLetters = " PNBRQK";  // indexed by PieceType

bool is_file(char c) { return c >= 'a' && c <= 'h'; }
bool is_rank(char c) { return c >= '1' && c <= '8'; }

bool is_capture(const Position& pos, Move m) {
  // En passant lands on an empty square, so the board alone would not show it as a capture.
  return m.kind() == kEnPassant || (m.kind() != kCastling && !pos.empty(m.to()));
}

PieceType promotion_of(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'N':
      return kKnight;
    case 'B':
      return kBishop;
    case 'R':
      return kRook;
    case 'Q':
      return kQueen;
    default:
      return kNoPieceType;
  }
}

// Without a named piece a promotion means the queen.
bool promotion_fits(Move m, PieceType promo) {
  // A promotion letter on any other kind of move makes it unfit: e2e4q names nothing.
  if (m.kind() != kPromotion) return promo == kNoPieceType;
  return m.promotion_type() == (promo == kNoPieceType ? kQueen : promo);
}

// The one legal move that fits, or none when no move or several fit.
template <typename Fits>
Move unique_legal_move(const Position& pos, Fits fits) {
  Move found = Move::none();
  for (const ExtMove& e : MoveList<kLegal>(pos)) {
    if (!fits(e.move)) continue;
    // A second fit makes the text ambiguous, and no later move can change that.
    if (found) return Move::none();
    found = e.move;
  }
  return found;
}

Move castling_from_text(const Position& pos, std::string_view text) {
  std::string lowered;
  // Zeros become the letter o, so 0-0, O-O and o-o compare as one spelling.
  for (char c : text) lowered += c == '0' ? 'o' : static_cast<char>(std::tolower(c));
  int king_file;
  if (lowered == "o-o")
    king_file = 6;
  else if (lowered == "o-o-o")
    king_file = 2;
  else
    return Move::none();
  return unique_legal_move(
      pos, [&](Move m) { return m.kind() == kCastling && file_of(m.to()) == king_file; });
}

// e2e4, e2-e4, e4xd5, e7e8q, e7e8=Q; castling as the king's move (e1g1).
Move coordinate_from_text(const Position& pos, std::string_view text) {
  if (text.size() < 4 || !is_file(text[0]) || !is_rank(text[1])) return Move::none();
  size_t i = 2;
  if (text[i] == '-' || text[i] == 'x') ++i;
  // A separator shifts the target by one, so the length is checked again: "e2-e" has four
  // characters but no target rank.
  if (i + 2 > text.size() || !is_file(text[i]) || !is_rank(text[i + 1])) return Move::none();
  const Square from = make_square(text[0] - 'a', text[1] - '1');
  const Square to = make_square(text[i] - 'a', text[i + 1] - '1');
  std::string_view rest = text.substr(i + 2);
  if (!rest.empty() && rest[0] == '=') rest.remove_prefix(1);
  PieceType promo = kNoPieceType;
  if (rest.size() == 1) {
    promo = promotion_of(rest[0]);
    if (promo == kNoPieceType) return Move::none();
  } else if (!rest.empty()) {
    return Move::none();
  }
  return unique_legal_move(
      pos, [&](Move m) { return m.from() == from && m.to() == to && promotion_fits(m, promo); });
}

Move piece_move_from_text(const Position& pos, std::string_view text) {
  PieceType piece = kPawn;
  // Text must not be empty here. Index 0 is the blank and 1 the P, so neither counts as a piece
  // letter. Only capitals match: b4 stays a pawn move, Bb4 is a bishop's.
  if (const size_t at = kPieceLetters.find(text[0]); at != std::string_view::npos && at > 1) {
    piece = PieceType(at);
    text.remove_prefix(1);
  }
  PieceType promo = kNoPieceType;
  if (piece == kPawn && text.size() >= 3 && is_rank(text[text.size() - 2])) {
    promo = promotion_of(text.back());
    if (promo != kNoPieceType) text.remove_suffix(1);
  } else if (piece == kPawn && text.size() >= 4 && text[text.size() - 2] == '=') {
    promo = promotion_of(text.back());
    if (promo == kNoPieceType) return Move::none();
    text.remove_suffix(2);
  }
  if (text.size() < 2 || !is_file(text[text.size() - 2]) || !is_rank(text.back()))
    return Move::none();
  const Square to = make_square(text[text.size() - 2] - 'a', text.back() - '1');
  std::string_view origin = text.substr(0, text.size() - 2);
  if (!origin.empty() && (origin.back() == 'x' || origin.back() == ':')) origin.remove_suffix(1);
  int from_file = -1, from_rank = -1;
  for (char c : origin) {
    // A file may come once and only before the rank: origin "h4" gives file 7 and rank 3, while
    // "4h" is refused. A value left at -1 puts no condition on the move.
    if (is_file(c) && from_file < 0 && from_rank < 0)
      from_file = c - 'a';
    else if (is_rank(c) && from_rank < 0)
      from_rank = c - '1';
    else
      return Move::none();
  }
  return unique_legal_move(pos, [&](Move m) {
    // Without the castling test, Kg1 could also name O-O.
    return m.kind() != kCastling && type_of(pos.moved_piece(m)) == piece && m.to() == to &&
           (from_file < 0 || file_of(m.from()) == from_file) &&
           (from_rank < 0 || rank_of(m.from()) == from_rank) && promotion_fits(m, promo);
  });
}

}  // namespace

std::string move_to_san(Position& pos, Move m) {
  std::string san;
  if (m.kind() == kCastling) {
    san = file_of(m.to()) == 6 ? "O-O" : "O-O-O";
  } else {
    const PieceType piece = type_of(pos.moved_piece(m));
    if (piece == kPawn) {
      // A pawn capture names its file every time, which is enough, as two pawns taking on the same
      // square come from different files.
      if (is_capture(pos, m)) san += {char('a' + file_of(m.from())), 'x'};
    } else {
      san += kPieceLetters[piece];
      bool rival = false, rival_on_file = false, rival_on_rank = false;
      for (const ExtMove& e : MoveList<kLegal>(pos)) {
        const Move r = e.move;
        // Rivals come from the legal moves, so a pinned knight that cannot go there adds no
        // letter.
        if (r.kind() == kCastling || r.to() != m.to() || r.from() == m.from() ||
            pos.moved_piece(r) != pos.moved_piece(m))
          continue;
        rival = true;
        rival_on_file |= file_of(r.from()) == file_of(m.from());
        rival_on_rank |= rank_of(r.from()) == rank_of(m.from());
      }
      // The file is preferred, the rank is used when a rival shares the file, and both when rivals
      // share each. Rooks on a1 and a5 going to a3 give R1a3; a queen on h4 going to e1, with
      // others on e4 and h1, gives Qh4e1.
      if (rival && (!rival_on_file || rival_on_rank)) san += char('a' + file_of(m.from()));
      if (rival_on_file) san += char('1' + rank_of(m.from()));
      if (is_capture(pos, m)) san += 'x';
    }
    san += square_name(m.to());
    if (m.kind() == kPromotion) san += {'=', kPieceLetters[m.promotion_type()]};
  }
  StateInfo st;
  // The tests above need the board before the move, so it is made only now. Afterwards the
  // opponent is to move, and check without a legal reply is mate.
  pos.do_move(m, st);
  if (pos.in_check()) san += count_legal_moves(pos) == 0 ? '#' : '+';
  pos.undo_move(m);
  return san;
}

Move move_from_san(const Position& pos, std::string_view text) {
  while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos)
    text.remove_suffix(1);
  // Text made only of marks is empty by now, and piece_move_from_text reads its first character.
  if (text.empty()) return Move::none();
  if (const Move m = castling_from_text(pos, text)) return m;
  // Finds any piece by its squares; g1f3 would be read as a pawn move below and fail.
  if (const Move m = coordinate_from_text(pos, text)) return m;
  return piece_move_from_text(pos, text);
}

}  // namespace corvane::engine
