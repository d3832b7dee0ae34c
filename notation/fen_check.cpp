// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/fen_check.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "core/rules.h"
#include "notation/move_text.h"
#include "notation/position_text.h"
#include "notation/square_text.h"

namespace corvane::notation {
namespace {

// Reads a position text field by field into a board and stops at the first fault, which is
// returned as a short reason. The board comes first, because the material, castling and en-passant
// checks look at its squares, and the side to move is set before the en-passant field that depends
// on it. Castling rights or an en-passant square that the board does not bear out are dropped
// quietly rather than refused. The text handed back is written anew from the finished position, so
// those drops show in it.
constexpr std::string_view kPieceLetters = "PNBRQKpnbrqk";  // codes 1..12
constexpr std::string_view kBlanks = " \t";
constexpr int kMaxNumber = 1'000'000;

// A run of blanks separates like a single one and blanks at either end add no field. The fields
// are views into text and live no longer than it does.
std::vector<std::string_view> split_fields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return fields;
    text.remove_prefix(start);
    // The last field has no blank after it; the min turns npos into the remaining length, which
    // remove_prefix needs.
    const size_t end = std::min(text.find_first_of(kBlanks), text.size());
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

std::optional<int> count_field(std::string_view field) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // Comparing end with the field's end refuses "12x", and a number too large for int comes back as
  // an error; 1000000 itself still passes.
  if (error != std::errc() || end != field.data() + field.size() || value < 0 || value > kMaxNumber)
    return std::nullopt;
  return value;
}

// Fills the squares from the board field; the reason when it is malformed.
std::optional<std::string> read_board(std::string_view field, BoardPosition& position) {
  // Row 1 is rank 8, the rank FEN begins with. x is the next column to fill, so 9 means the row is
  // complete.
  int y = 1, x = 1;
  const auto bad_rank = [&] {
    return "rank " + std::to_string(9 - y) + " of the board field does not have 8 squares";
  };
  for (const char c : field) {
    if (c == '/') {
      if (x != 9) return bad_rank();
      if (++y > 8) return std::string("the board field has more than 8 ranks");
      x = 1;
    } else if (c >= '1' && c <= '8') {
      // The run is measured before anything is written, which keeps set() within the eight
      // columns: in "6p2" the 2 arrives at x = 8, and 10 > 9 refuses it.
      if (x + (c - '0') > 9) return bad_rank();
      for (int run = c - '0'; run > 0; --run) position.set(x++, y, kEmpty);
    } else if (const size_t code = kPieceLetters.find(c); code != std::string_view::npos) {
      if (x > 8) return bad_rank();
      // The letter's place plus one is the piece code: "P" at 0 gives 1, "k" at 11 gives 12.
      position.set(x++, y, static_cast<uint8_t>(code + 1));
    } else {
      // Only printable ASCII is quoted in the reason; another byte may be just a part of a longer
      // character.
      if (c > ' ' && c < 127) return std::string("the board field holds the character '") + c + "'";
      return std::string("the board field holds a character that is no piece letter or digit");
    }
  }
  if (x != 9) return bad_rank();
  // Too many ranks were refused at the slash, so only a board that ended early gets here.
  if (y != 8) return "the board field has " + std::to_string(y) + " ranks, not 8";
  return std::nullopt;
}

int count_of(const BoardPosition& position, uint8_t code) {
  int count = 0;
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 8; ++x) count += position.at(x, y) == code;
  return count;
}

// One king a side, no pawn on a back rank, and no more pieces than the
// pawns that are missing could have promoted to.
std::optional<std::string> check_material(const BoardPosition& position) {
  for (const bool white : {true, false}) {
    const auto count = [&](uint8_t white_code) {
      // Black's piece codes follow White's in the same order, six higher.
      return count_of(position, white ? white_code : static_cast<uint8_t>(white_code + 6));
    };
    const std::string side = white ? "White" : "Black";
    if (count(kWhiteKing) != 1) return side + " does not have exactly one king";
    // Pieces beyond the starting set must have been pawns: three queens and otherwise normal
    // pieces make 2, so six pawns pass (8) and seven are refused (9).
    const int promoted = std::max(0, count(kWhiteQueen) - 1) + std::max(0, count(kWhiteRook) - 2) +
                         std::max(0, count(kWhiteBishop) - 2) +
                         std::max(0, count(kWhiteKnight) - 2);
    if (count(kWhitePawn) + promoted > 8) return side + " has more pieces than a game can give";
  }
  for (int x = 1; x <= 8; ++x)
    for (const int y : {1, 8})
      if (is_piece_kind(position.at(x, y), kWhitePawn))
        return "a pawn stands on the first or last rank";
  return std::nullopt;
}

// Bit 1 is the king side and bit 2 the queen side, for either colour, since each colour has its
// own field in the position.
uint8_t castling_rights(std::string_view field, char king_side, char queen_side) {
  return static_cast<uint8_t>((field.find(king_side) != std::string_view::npos ? 1 : 0) |
                              (field.find(queen_side) != std::string_view::npos ? 2 : 0));
}

// Rights count only where the king and the rook stand at home.
uint8_t rights_at_home(const BoardPosition& position, uint8_t rights, bool white) {
  const int y = white ? 8 : 1;
  const uint8_t king = white ? kWhiteKing : kBlackKing;
  const uint8_t rook = white ? kWhiteRook : kBlackRook;
  // Column 5 is the e-file; with the king elsewhere both rights go at once.
  if (position.at(5, y) != king) return 0;
  uint8_t kept = 0;
  if ((rights & 1) && position.at(8, y) == rook) kept |= 1;
  if ((rights & 2) && position.at(1, y) == rook) kept |= 2;
  return kept;
}

std::optional<std::string> read_castling(std::string_view field, BoardPosition& position) {
  if (field != "-") {
    if (field.empty() || field.size() > 4 ||
        field.find_first_not_of("KQkq") != std::string_view::npos)
      return "the castling field is not \"-\" or letters of \"KQkq\"";
    // Each letter is searched for only behind itself, so a repeat is caught while any order, such
    // as "qK", is accepted.
    for (size_t i = 0; i < field.size(); ++i)
      if (field.find(field[i], i + 1) != std::string_view::npos)
        return "the castling field names a right twice";
  }
  // "-" holds none of the four letters, so it passes through here too and clears both sides'
  // rights.
  position.castleWhite = rights_at_home(position, castling_rights(field, 'K', 'Q'), true);
  position.castleBlack = rights_at_home(position, castling_rights(field, 'k', 'q'), false);
  return std::nullopt;
}

// The en-passant square is kept where the pawn that crossed it stands in
// front of it and the square it came from is empty.
std::optional<std::string> read_en_passant(std::string_view field, BoardPosition& position) {
  // Cleared first, so that "-" and a square the board does not support both leave no en-passant
  // file.
  position.epFile = 0;
  if (field == "-") return std::nullopt;
  const bool black = position.black_to_move();
  // The square lies behind the pawn that has just moved: with Black to move that pawn is White's,
  // hence rank 3.
  const char rank = black ? '3' : '6';
  if (field.size() != 2 || file_of(field[0]) == 0 || field[1] != rank)
    return std::string("the en-passant field is not \"-\" or a square on rank ") + rank;
  const int x = file_of(field[0]);
  const int y = row_of(field[1]);
  // For "e3" with Black to move, y is 6: the white pawn must stand on row 5 (e4), and row 7 (e2)
  // must be empty.
  const int pawn_row = black ? y - 1 : y + 1;  // the pawn of the side that moved
  const int origin_row = black ? y + 1 : y - 1;
  const uint8_t pawn = black ? kWhitePawn : kBlackPawn;
  if (position.at(x, pawn_row) == pawn && position.at(x, y) == kEmpty &&
      position.at(x, origin_row) == kEmpty)
    position.epFile = static_cast<uint8_t>(x);
  return std::nullopt;
}

}  // namespace

std::variant<CheckedFen, std::string> check_fen(std::string_view text) {
  const std::vector<std::string_view> fields = split_fields(text);
  if (fields.size() < 4) return std::string("a position text needs at least four fields");
  if (fields.size() > 6) return std::string("the position text has more than six fields");

  CheckedFen checked;
  BoardPosition& position = checked.position;
  if (auto fault = read_board(fields[0], position)) return *fault;
  if (auto fault = check_material(position)) return *fault;
  if (fields[1] != "w" && fields[1] != "b")
    return std::string("the side to move is not \"w\" or \"b\"");
  position.set_black_to_move(fields[1] == "b");
  if (auto fault = read_castling(fields[2], position)) return *fault;
  if (auto fault = read_en_passant(fields[3], position)) return *fault;

  if (fields.size() > 4) {
    const auto clock = count_field(fields[4]);
    if (!clock) return std::string("the half-move clock is not a number");
    checked.halfmove_clock = *clock;
  }
  if (fields.size() > 5) {
    const auto number = count_field(fields[5]);
    if (!number) return std::string("the move number is not a number");
    checked.fullmove_number = std::max(1, *number);
  }
  // The side to move could otherwise take the king. The material check has already made sure that
  // each side has one.
  if (core::king_in_check(position, !position.black_to_move()))
    return std::string("the side not to move is in check");

  checked.fen = fen_with_counters(position, checked.halfmove_clock, checked.fullmove_number);
  return checked;
}

std::string fen_with_counters(const BoardPosition& position, int halfmove_clock,
                              int fullmove_number) {
  // write_fen closes the line with " 0 1".
  std::string fen = write_fen(position);
  // Three characters, "0 1", are cut; the blank before them stays and separates the new clock from
  // the fourth field.
  fen.resize(fen.size() - 3);
  return fen + std::to_string(halfmove_clock) + " " + std::to_string(fullmove_number);
}

}  // namespace corvane::notation
