#include "notation/position_text.h"

#include <algorithm>

#include "notation/square_text.h"
#include "notation/utf8_chars.h"

namespace {

// The code of a letter is its position here, from 1.
constexpr std::string_view kPieceLetters = "PNBRQKpnbrqkVvDd";
constexpr std::u32string_view kPieceLettersWide = U"PNBRQKpnbrqkVvDd";
constexpr int kSquareCount = 64;

uint8_t RightsOf(std::u32string_view field, std::u32string_view both, char32_t king,
                 char32_t queen) {
  if (field.find(both) != std::u32string_view::npos) return 3;
  if (field.find(king) != std::u32string_view::npos) return 1;
  if (field.find(queen) != std::u32string_view::npos) return 2;
  return 0;
}

std::string RightsText(uint8_t rights, char king, char queen) {
  switch (rights) {
    case 1:
      return {king};
    case 2:
      return {queen};
    case 3:
      return {king, queen};
    default:
      return "";
  }
}

}  // namespace

void ReadFEN(std::string_view text, BoardPosition& position) {
  const std::u32string chars = Utf8Chars::Decode(text);

  // 1. The board field: square n is (n mod 8 + 1, n div 8 + 1).
  int square = 0;
  size_t stop = 0;  // index of the character the scan stopped at
  for (; stop < chars.size() && square < kSquareCount; ++stop) {
    const char32_t c = chars[stop];
    const size_t code = kPieceLettersWide.find(c);
    if (code != std::u32string_view::npos) {
      position.Set(square % 8 + 1, square / 8 + 1, static_cast<uint8_t>(code + 1));
      ++square;
    } else if (c >= U'1' && c <= U'8') {
      // Squares of a run past h1 are counted but not stored.
      for (int run = static_cast<int>(c - U'0'); run > 0; --run, ++square)
        if (square < kSquareCount) position.Set(square % 8 + 1, square / 8 + 1, kEmpty);
    }
  }
  const auto at = [&](size_t i) { return i < chars.size() ? chars[i] : U'\0'; };

  // 2. The side to move is the character after the one the scan stopped at.
  position.blackToMove = at(stop + 1) == U'w' ? kFalse : kTrue;

  // 3. The castling field runs from two characters further on to the next
  // blank, or to the end of the text.
  const size_t castlingStart = std::min(stop + 3, chars.size());
  const size_t castlingEnd = std::min(chars.find(U' ', castlingStart), chars.size());
  const std::u32string_view castling =
      std::u32string_view(chars).substr(castlingStart, castlingEnd - castlingStart);
  position.castleWhite = RightsOf(castling, U"KQ", U'K', U'Q');
  position.castleBlack = RightsOf(castling, U"kq", U'k', U'q');

  // 4. The en-passant field follows that blank; without one there is none.
  position.epFile = 0;
  if (castlingEnd < chars.size()) {
    const char32_t first = at(castlingEnd + 1);
    const bool none = first == U'-' && at(castlingEnd + 2) == U' ';
    if (!none) position.epFile = static_cast<uint8_t>(SquareText::FileOf(first));
  }
}

std::string MakeFEN(const BoardPosition& position) {
  std::string text;
  for (int y = 1; y <= 8; ++y) {
    int emptyRun = 0;
    for (int x = 1; x <= 8; ++x) {
      const uint8_t code = position.At(x, y);
      // A code with no letter is written as an empty square, so that the
      // line keeps eight squares to the rank.
      if (code == kEmpty || code > kPieceLetters.size()) {
        ++emptyRun;
        continue;
      }
      if (emptyRun) text += static_cast<char>('0' + emptyRun);
      emptyRun = 0;
      text += kPieceLetters[code - 1];
    }
    if (emptyRun) text += static_cast<char>('0' + emptyRun);
    text += y < 8 ? '/' : ' ';
  }

  text += IsTrue(position.blackToMove) ? "b " : "w ";

  const std::string castling =
      RightsText(position.castleWhite, 'K', 'Q') + RightsText(position.castleBlack, 'k', 'q');
  text += castling.empty() ? "-" : castling;
  text += ' ';

  if (position.epFile >= 1 && position.epFile <= 8) {
    text += SquareText::FileLetter(position.epFile);
    text += IsTrue(position.blackToMove) ? '3' : '6';
  } else {
    text += '-';
  }
  text += " 0 1";
  return text;
}
