// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/position_text.h"

#include <algorithm>

#include "notation/square_text.h"
#include "notation/utf8_chars.h"

namespace corvane::notation {
namespace {

// The code of a letter is its position here, from 1.
constexpr std::string_view kPieceLetters = "PNBRQKpnbrqkVvDd";
constexpr std::u32string_view kPieceLettersWide = U"PNBRQKpnbrqkVvDd";
constexpr int kSquareCount = 64;

uint8_t rights_of(std::u32string_view field, std::u32string_view both, char32_t king,
                  char32_t queen) {
  if (field.find(both) != std::u32string_view::npos) return 3;
  if (field.find(king) != std::u32string_view::npos) return 1;
  if (field.find(queen) != std::u32string_view::npos) return 2;
  return 0;
}

std::string rights_text(uint8_t rights, char king, char queen) {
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

void read_fen(std::string_view text, BoardPosition& position) {
  const std::u32string chars = utf8::decode(text);

  // The board field: square n is (n mod 8 + 1, n div 8 + 1).
  int square = 0;
  size_t stop = 0;  // index of the character the scan stopped at
  for (; stop < chars.size() && square < kSquareCount; ++stop) {
    const char32_t c = chars[stop];
    const size_t code = kPieceLettersWide.find(c);
    if (code != std::u32string_view::npos) {
      position.set(square % 8 + 1, square / 8 + 1, static_cast<uint8_t>(code + 1));
      ++square;
    } else if (c >= U'1' && c <= U'8') {
      // Squares of a run past h1 are counted but not stored.
      for (int run = static_cast<int>(c - U'0'); run > 0; --run, ++square)
        if (square < kSquareCount) position.set(square % 8 + 1, square / 8 + 1, kEmpty);
    }
  }
  const auto at = [&](size_t i) { return i < chars.size() ? chars[i] : U'\0'; };

  // The side to move is the character after the one the scan stopped at.
  position.set_black_to_move(at(stop + 1) != U'w');

  // The castling field runs from two characters further on to the next
  // blank, or to the end of the text.
  const size_t castling_start = std::min(stop + 3, chars.size());
  const size_t castling_end = std::min(chars.find(U' ', castling_start), chars.size());
  const std::u32string_view castling =
      std::u32string_view(chars).substr(castling_start, castling_end - castling_start);
  position.castleWhite = rights_of(castling, U"KQ", U'K', U'Q');
  position.castleBlack = rights_of(castling, U"kq", U'k', U'q');

  // The en-passant field follows that blank; without one there is none.
  position.epFile = 0;
  if (castling_end < chars.size()) {
    const char32_t first = at(castling_end + 1);
    const bool none = first == U'-' && at(castling_end + 2) == U' ';
    if (!none) position.epFile = static_cast<uint8_t>(file_of(first));
  }
}

std::string write_fen(const BoardPosition& position) {
  std::string text;
  for (int y = 1; y <= 8; ++y) {
    int empty_run = 0;
    for (int x = 1; x <= 8; ++x) {
      const uint8_t code = position.at(x, y);
      // A code with no letter is written as an empty square, so that the
      // line keeps eight squares to the rank.
      if (code == kEmpty || code > kPieceLetters.size()) {
        ++empty_run;
        continue;
      }
      if (empty_run) text += static_cast<char>('0' + empty_run);
      empty_run = 0;
      text += kPieceLetters[code - 1];
    }
    if (empty_run) text += static_cast<char>('0' + empty_run);
    text += y < 8 ? '/' : ' ';
  }

  text += position.black_to_move() ? "b " : "w ";

  const std::string castling =
      rights_text(position.castleWhite, 'K', 'Q') + rights_text(position.castleBlack, 'k', 'q');
  text += castling.empty() ? "-" : castling;
  text += ' ';

  if (position.epFile >= 1 && position.epFile <= 8) {
    text += file_letter(position.epFile);
    text += position.black_to_move() ? '3' : '6';
  } else {
    text += '-';
  }
  text += " 0 1";
  return text;
}

}  // namespace corvane::notation
