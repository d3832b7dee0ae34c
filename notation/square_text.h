// SPDX-License-Identifier: GPL-3.0-or-later
// Square names as move texts write them: the file letter a..h and the rank
// digit 1..8, where the rank digit of row y is 9 - y.
#pragma once

#include <string>

namespace corvane::notation {

// File 1..8 of a file letter, 0 for any other character.
constexpr int file_of(char32_t c) {
  return c >= U'a' && c <= U'h' ? static_cast<int>(c - U'a') + 1 : 0;
}

// Row 1..8 of a rank digit ('8' is row 1), 0 for any other character.
constexpr int row_of(char32_t c) { return c >= U'1' && c <= U'8' ? static_cast<int>(U'9' - c) : 0; }

constexpr bool on_board(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }

constexpr char file_letter(int x) { return static_cast<char>('a' + x - 1); }
constexpr char rank_digit(int y) { return static_cast<char>('0' + 9 - y); }

// "e4" for (5, 5); callers pass squares on the board.
inline std::string square_name(int x, int y) { return {file_letter(x), rank_digit(y)}; }

}  // namespace corvane::notation
