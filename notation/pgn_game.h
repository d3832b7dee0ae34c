// SPDX-License-Identifier: GPL-3.0-or-later
// A game in the form PGN carries it: the tags, the start position, the
// moves of the main line and the result. The PGN reader gives one, the PGN
// writer takes one, and the game record converts to and from it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "notation/position_text.h"

namespace corvane::notation {

struct PgnGame {
  // Name and value in the order read or to be written, the Result, SetUp
  // and FEN tags excepted: those are the fields below.
  std::vector<std::pair<std::string, std::string>> tags;
  std::string start_fen = std::string(kStandardStartFen);
  // SAN with "+" or "#", as the game record writes moves.
  std::vector<std::string> moves;
  std::string result = "*";  // "1-0", "0-1", "1/2-1/2" or "*"
};

// Why a text was refused, and the line (from 1) where the fault lies.
struct PgnFault {
  int line = 1;
  std::string reason;  // a few words, no line number: "illegal move Nf6"

  // "Line 12: illegal move Nf6", for the user.
  std::string message() const { return "Line " + std::to_string(line) + ": " + reason; }
};

using PgnReadResult = std::variant<PgnGame, PgnFault>;

// The value of a tag, or "" when the game has none of that name.
inline std::string_view tag_value(const PgnGame& game, std::string_view name) {
  for (const auto& [tag, value] : game.tags)
    if (tag == name) return value;
  return {};
}

}  // namespace corvane::notation
