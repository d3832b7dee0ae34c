// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/pgn_games.h"

#include <string>

#include "notation/pgn_reader.h"

namespace corvane::archive {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool is_result(std::string_view word) {
  return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

// Where the character that ends what starts at `from` lies: the first
// `stop` after it, or the end of the text.
size_t end_of(std::string_view text, size_t from, char stop) {
  const size_t at = text.find(stop, from + 1);
  return at == std::string_view::npos ? text.size() : at;
}

// The end of a tag "[Name "value"]" that starts at `from`: its closing
// bracket outside the value, or the end of its line (a tag is one line).
size_t end_of_tag(std::string_view text, size_t from) {
  bool in_value = false;
  for (size_t at = from + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\n') return at;
    if (in_value && c == '\\' && at + 1 < text.size() && text[at + 1] != '\n')
      ++at;
    else if (c == '"')
      in_value = !in_value;
    else if (c == ']' && !in_value)
      return at;
  }
  return text.size();
}

}  // namespace

std::vector<std::string_view> split_pgn_games(std::string_view text) {
  std::vector<std::string_view> games;
  size_t start = std::string_view::npos;
  bool move_text = false;  // the current game has move text
  bool ended = false;      // and a result has closed it
  size_t at = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '%' && (at == 0 || text[at - 1] == '\n')) {
      at = end_of(text, at, '\n');
      continue;
    }
    if (c == '{' || c == ';') {
      at = end_of(text, at, c == '{' ? '}' : '\n') + 1;
      continue;
    }
    if (is_blank(c)) {
      ++at;
      continue;
    }
    const bool tag = c == '[';
    if (start == std::string_view::npos) {
      start = at;
    } else if (ended || (tag && move_text)) {
      games.push_back(text.substr(start, at - start));
      start = at;
      move_text = ended = false;
    }
    if (tag) {
      at = end_of_tag(text, at) + 1;
      continue;
    }
    move_text = true;
    if (c == '(' || c == ')') {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && !is_blank(text[end]) &&
           std::string_view("{;()[").find(text[end]) == std::string_view::npos)
      ++end;
    ended = is_result(text.substr(at, end - at));
    at = end;
  }
  if (start != std::string_view::npos) games.push_back(text.substr(start));
  return games;
}

GamesRead read_pgn_games(std::string_view text) {
  GamesRead read;
  for (std::string_view game_text : split_pgn_games(text)) {
    auto result = notation::read_pgn(game_text);
    if (auto* game = std::get_if<notation::PgnGame>(&result)) {
      read.games.push_back(std::move(*game));
    } else {
      read.damaged.push_back({std::string(game_text), std::get<notation::PgnFault>(result)});
    }
  }
  return read;
}

}  // namespace corvane::archive
