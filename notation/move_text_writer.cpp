// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "core/rules.h"
#include "notation/move_text.h"
#include "notation/square_text.h"
#include "notation/utf8_chars.h"

namespace corvane::notation {
namespace {

// Output letters: a piece of either colour is written in upper case.
constexpr std::string_view kOutputLetters = "PNBRQKPNBRQK";
// The index plus one is White's piece code, so Q at index 4 gives 5; Black's code is 6 higher.
constexpr std::u32string_view kPromotionLetters = U"PNBRQK";

// Codes 1 to 6 are White's pieces and 7 to 12 Black's, in the same letter order: 3 and 9 both give
// B. Code 0, the empty square, has no letter.
std::optional<char> piece_letter(int code) {
  if (code < 1 || code > static_cast<int>(kOutputLetters.size())) return std::nullopt;
  return kOutputLetters[code - 1];
}

// coord_to_move's reading; false when a step failed, with move holding the
// fields set before it.
bool read_coord_move(const BoardPosition& position, std::u32string_view text, MoveRec& move) {
  // Clearing the record first means that a step failing later leaves the unread fields at 0.
  move = MoveRec{};
  const bool black = position.black_to_move();
  // Rows count down from the top of the board, so row 8 is rank 1, White's home rank, and row 1 is
  // rank 8.
  const uint8_t king_row = black ? 1 : 8;
  if (text == U"0-0" || text == U"o-o" || text == U"0-0-0" || text == U"o-o-o") {
    move.castle = text.size() == 3 ? 1 : 2;
    move.fromX = 5;
    move.fromY = king_row;
    return true;
  }

  // Characters 1, 2, 4 and 5; a missing one counts as file a or rank 1.
  struct Field {
    size_t position;
    uint8_t* value;
    int (*read)(char32_t);
    int missing;
  };
  // The order matters, because reading stops at the first bad character and keeps the earlier
  // fields. The third character, the separator, is not checked here. "e2-e4" gives fromX 5, fromY
  // 7, toX 5, toY 5.
  const Field fields[] = {{1, &move.fromX, file_of, 1},
                          {2, &move.fromY, row_of, 8},
                          {4, &move.toX, file_of, 1},
                          {5, &move.toY, row_of, 8}};
  for (const Field& field : fields) {
    const int value =
        field.position <= text.size() ? field.read(text[field.position - 1]) : field.missing;
    if (value == 0) return false;
    *field.value = static_cast<uint8_t>(value);
  }

  // A capture onto an empty square takes the pawn beside the to-square.
  if (text.size() >= 3 && text[2] == U'x' && position.at(move.toX, move.toY) == kEmpty) {
    // The taken pawn stands on the to-square's file, one row nearer the middle. For e5xd6 onto an
    // empty d6 the to-square is file 4, row 3, and the pawn is on file 4, row 4.
    move.epX = move.toX;
    if (move.toY == 3) move.epY = 4;
    if (move.toY == 6) move.epY = 5;
  }

  if (text.find(U'=') != std::u32string_view::npos) {
    // In "e7-e8=Q" the letter is the seventh character, index 6. Black's Q becomes 4 + 1 + 6 = 11.
    const size_t kind = text.size() >= 7 ? kPromotionLetters.find(text[6]) : std::u32string::npos;
    if (kind == std::u32string_view::npos) return false;
    move.promo = static_cast<uint8_t>(kind + 1 + (black ? 6 : 0));
  }
  return true;
}

// The part of a piece's SAN that tells it apart from rival pieces of the
// same kind that can reach the same square.
std::string disambiguation(const BoardPosition& position, const MoveRec& move, uint8_t piece,
                           bool black) {
  bool ambiguous = false, same_file = false, same_rank = false;
  // Only legal moves count as rivals, so a pinned piece that may not go to the square adds nothing
  // to the text.
  const MoveList legal = core::legal_moves(position, black);
  for (int i = 0; i < legal.count; ++i) {
    const MoveRec& rival = legal.moves[i];
    const bool same_from = rival.fromX == move.fromX && rival.fromY == move.fromY;
    if (same_from || position.at(rival.fromX, rival.fromY) != piece) continue;
    if (rival.toX != move.toX || rival.toY != move.toY) continue;
    ambiguous = true;
    if (rival.fromX == move.fromX)
      same_file = true;
    else if (rival.fromY == move.fromY)
      same_rank = true;
  }
  std::string text;
  // The file letter is enough when no rival shares the file, and the rank digit alone when one
  // does but none shares the rank. With rivals of both kinds the full square is needed, as in
  // Qh4e1.
  if (ambiguous && (!same_file || same_rank)) text += file_letter(move.fromX);
  if (same_file) text += rank_digit(move.fromY);
  return text;
}

}  // namespace

std::string move_to_coord(const BoardPosition& position, const MoveRec& move) {
  // Castling must be handled before the squares are tested, since coord_to_move leaves the
  // to-square of a castling record at 0.
  if (move.castle == 1) return "o-o";
  if (move.castle == 2) return "o-o-o";
  if (move.castle != 0) return "";
  if (!on_board(move.fromX, move.fromY) || !on_board(move.toX, move.toY)) return "";

  // In an en-passant capture the to-square is empty, so only epX shows that a pawn is taken.
  const bool capture = position.at(move.toX, move.toY) != kEmpty || move.epX != 0;
  std::string text = square_name(move.fromX, move.fromY);
  text += capture ? 'x' : '-';
  text += square_name(move.toX, move.toY);
  if (move.promo != 0) {
    if (const auto letter = piece_letter(move.promo)) {
      text += '=';
      text += *letter;
    }
  }
  return text;
}

MoveRec coord_to_move(const BoardPosition& position, std::string_view coord_text) {
  MoveRec move;
  // The success flag is ignored on purpose: the caller gets whatever fields were read before a
  // failure.
  read_coord_move(position, utf8::decode(coord_text), move);
  return move;
}

std::string coord_to_san(const BoardPosition& position, std::string_view coord_text, bool black) {
  const std::string unchanged(coord_text);
  if (is_result_token(coord_text)) return unchanged;
  if (coord_text == "0-0") return "o-o";
  if (coord_text == "0-0-0") return "o-o-o";
  if (coord_text == "o-o") return "O-O";
  if (coord_text == "o-o-o") return "O-O-O";

  const std::u32string chars = utf8::decode(coord_text);
  MoveRec move;
  // All castling texts have returned above, so a successful read here has both squares filled in.
  if (!read_coord_move(position, chars, move)) return unchanged;
  const uint8_t piece = position.at(move.fromX, move.fromY);
  const bool capture = chars.find(U'x') != std::u32string::npos;
  const std::string to = square_name(move.toX, move.toY);

  if (is_piece_kind(piece, kWhitePawn)) {
    std::string promotion;
    if (chars.find(U'=') != std::u32string::npos) {
      const auto letter = piece_letter(move.promo);
      if (!letter) return unchanged;
      promotion = {'=', *letter};
    }
    if (capture) return file_letter(move.fromX) + ("x" + to) + promotion;
    return to + promotion;
  }
  // A side has one king, so its move needs no disambiguation.
  if (is_piece_kind(piece, kWhiteKing)) return (capture ? "Kx" : "K") + to;

  const auto letter = piece_letter(piece);
  if (!letter) return unchanged;
  return *letter + disambiguation(position, move, piece, black) + (capture ? "x" : "") + to;
}

}  // namespace corvane::notation
