// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in texts as the program reads them: the leading decimal number,
// blanks skipped, with an optional sign; 0 when there is none ("12." reads
// as 12, "abc" as 0).
#pragma once

#include <string_view>

namespace corvane::core {

inline long leading_number(std::string_view text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 1000000) break;  // far beyond any count that matters here
  }
  return negative ? -value : value;
}

}  // namespace corvane::core
