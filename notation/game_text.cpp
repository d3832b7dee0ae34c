// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/game_text.h"

#include <algorithm>

#include "notation/fen_check.h"
#include "notation/pgn_reader.h"

namespace corvane::notation {
namespace {

// Sorts pasted text by its first word: a single line with a slash there goes through check_fen and
// becomes a game without moves, and everything else goes to read_pgn.
constexpr std::string_view kSpace = " \t\r\n\f\v";

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool is_position_text(std::string_view text) {
  // The caller has trimmed the text, so a line feed found here separates two lines of content.
  if (text.find('\n') != std::string_view::npos) return false;
  const std::string_view first_word = text.substr(0, text.find_first_of(kSpace));
  return first_word.find('/') != std::string_view::npos && first_word != "1/2-1/2";
}

}  // namespace

PgnReadResult read_game_text(std::string_view text) {
  const std::string_view game_text = trimmed(text);
  if (!is_position_text(game_text)) return read_pgn(text);
  auto checked = check_fen(game_text);
  if (const auto* reason = std::get_if<std::string>(&checked)) {
    const std::string_view before = text.substr(0, text.find_first_not_of(kSpace));
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    return PgnFault{line, "the position text: " + *reason};
  }
  PgnGame game;
  game.start_fen = std::get<CheckedFen>(checked).fen;
  return game;
}

}  // namespace corvane::notation
