// MoveToCoord, CoordToMove and CoordToSAN.
#include <optional>

#include "core/rules.h"
#include "notation/move_text.h"
#include "notation/square_text.h"
#include "notation/utf8_chars.h"

namespace {

using SquareText::FileOf;
using SquareText::OnBoard;
using SquareText::RowOf;

// Output letters: a piece of either colour is written in upper case.
constexpr std::string_view kOutputLetters = "PNBRQKPNBRQK";
constexpr std::u32string_view kPromotionLetters = U"PNBRQK";

std::optional<char> PieceLetter(int code) {
  if (code < 1 || code > static_cast<int>(kOutputLetters.size())) return std::nullopt;
  return kOutputLetters[code - 1];
}

// CoordToMove's steps; false when a step failed, with move holding the
// fields set before it.
bool ReadCoordMove(const BoardPosition& position, std::u32string_view text, MoveRec& move) {
  move = MoveRec{};
  const bool black = IsTrue(position.blackToMove);
  const uint8_t kingRow = black ? 1 : 8;
  if (text == U"0-0" || text == U"o-o" || text == U"0-0-0" || text == U"o-o-o") {
    move.castle = text.size() == 3 ? 1 : 2;
    move.fromX = 5;
    move.fromY = kingRow;
    return true;
  }

  // Characters 1, 2, 4 and 5; a missing one counts as file a or rank 1.
  struct Field {
    size_t position;
    uint8_t* value;
    int (*read)(char32_t);
    int missing;
  };
  const Field fields[] = {{1, &move.fromX, FileOf, 1},
                          {2, &move.fromY, RowOf, 8},
                          {4, &move.toX, FileOf, 1},
                          {5, &move.toY, RowOf, 8}};
  for (const Field& field : fields) {
    const int value =
        field.position <= text.size() ? field.read(text[field.position - 1]) : field.missing;
    if (value == 0) return false;
    *field.value = static_cast<uint8_t>(value);
  }

  // A capture onto an empty square takes the pawn beside the to-square.
  if (text.size() >= 3 && text[2] == U'x' && position.At(move.toX, move.toY) == kEmpty) {
    move.epX = move.toX;
    if (move.toY == 3) move.epY = 4;
    if (move.toY == 6) move.epY = 5;
  }

  if (text.find(U'=') != std::u32string_view::npos) {
    const size_t kind = text.size() >= 7 ? kPromotionLetters.find(text[6]) : std::u32string::npos;
    if (kind == std::u32string_view::npos) return false;
    move.promo = static_cast<uint8_t>(kind + 1 + (black ? 6 : 0));
  }
  return true;
}

// The part of a piece's SAN that tells it apart from rival pieces of the
// same kind that can reach the same square.
std::string Disambiguation(const BoardPosition& position, const MoveRec& move, uint8_t piece,
                           Truth side) {
  bool ambiguous = false, sameFile = false, sameRank = false;
  const MoveList legal = GetLegalMoves(position, side);
  for (int i = 0; i < legal.count; ++i) {
    const MoveRec& rival = legal.moves[i];
    const bool sameFrom = rival.fromX == move.fromX && rival.fromY == move.fromY;
    if (sameFrom || position.At(rival.fromX, rival.fromY) != piece) continue;
    if (rival.toX != move.toX || rival.toY != move.toY) continue;
    ambiguous = true;
    if (rival.fromX == move.fromX)
      sameFile = true;
    else if (rival.fromY == move.fromY)
      sameRank = true;
  }
  std::string text;
  if (ambiguous && (!sameFile || sameRank)) text += SquareText::FileLetter(move.fromX);
  if (sameFile) text += SquareText::RankDigit(move.fromY);
  return text;
}

}  // namespace

std::string MoveToCoord(const BoardPosition& position, const MoveRec& move) {
  if (move.castle == 1) return "o-o";
  if (move.castle == 2) return "o-o-o";
  if (move.castle != 0) return "";
  if (!OnBoard(move.fromX, move.fromY) || !OnBoard(move.toX, move.toY)) return "";

  const bool capture = position.At(move.toX, move.toY) != kEmpty || move.epX != 0;
  std::string text = SquareText::Name(move.fromX, move.fromY);
  text += capture ? 'x' : '-';
  text += SquareText::Name(move.toX, move.toY);
  if (move.promo != 0) {
    if (const auto letter = PieceLetter(move.promo)) {
      text += '=';
      text += *letter;
    }
  }
  return text;
}

MoveRec CoordToMove(const BoardPosition& position, std::string_view coordText) {
  MoveRec move;
  ReadCoordMove(position, Utf8Chars::Decode(coordText), move);
  return move;
}

std::string CoordToSAN(const BoardPosition& position, std::string_view coordText, Truth side) {
  const std::string unchanged(coordText);
  if (IsResultToken(coordText)) return unchanged;
  if (coordText == "0-0") return "o-o";
  if (coordText == "0-0-0") return "o-o-o";
  if (coordText == "o-o") return "O-O";
  if (coordText == "o-o-o") return "O-O-O";

  const std::u32string chars = Utf8Chars::Decode(coordText);
  MoveRec move;
  if (!ReadCoordMove(position, chars, move)) return unchanged;
  const uint8_t piece = position.At(move.fromX, move.fromY);
  const bool capture = chars.find(U'x') != std::u32string::npos;
  const std::string to = SquareText::Name(move.toX, move.toY);

  if (IsPieceKind(piece, kWhitePawn)) {
    std::string promotion;
    if (chars.find(U'=') != std::u32string::npos) {
      const auto letter = PieceLetter(move.promo);
      if (!letter) return unchanged;
      promotion = {'=', *letter};
    }
    if (capture) return SquareText::FileLetter(move.fromX) + ("x" + to) + promotion;
    return to + promotion;
  }
  if (IsPieceKind(piece, kWhiteKing)) return (capture ? "Kx" : "K") + to;

  const auto letter = PieceLetter(piece);
  if (!letter) return unchanged;
  return *letter + Disambiguation(position, move, piece, side) + (capture ? "x" : "") + to;
}
