// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/pgn_comment.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "notation/clock_text.h"

namespace corvane::notation {
namespace {

// Converts between the text of a PGN comment and the fields of PgnMoveAnnotation. On reading,
// read_comment cuts the text at its bracketed commands, hands each to read_command and gathers the
// words between them with add_words. On writing, comment_text puts the evaluation and clock first
// as commands, then the free text, altered so that it can be read back as plain text. Scores pass
// through eval_of_text and eval_text as a PgnEval, which holds centipawns or moves to mate.
constexpr std::array<std::string_view, 6> kGlyphs = {"!", "?", "!!", "??", "!?", "?!"};
// Enough for any engine's score, and far from overflowing an int.
constexpr size_t kMaxPawnDigits = 5;
constexpr size_t kMaxMateDigits = 4;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Empty text counts as not numeric, which is what rejects a bare "#" in eval_of_text.
bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Adds text to free with single spaces between its words.
void add_words(std::string_view text, std::string& free) {
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && is_space(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !is_space(text[at])) ++at;
    if (at == start) break;
    // The blank depends on what free already holds, so pieces from separate calls are joined by
    // one space too.
    if (!free.empty()) free += ' ';
    free.append(text.substr(start, at - start));
  }
}

void read_command(std::string_view command, PgnMoveAnnotation& annotation) {
  size_t at = 0;
  while (at < command.size() && is_space(command[at])) ++at;
  const size_t name_end = command.find_first_of(" \t\n\r\f\v", at);
  // Without a blank after the name, name_end is npos and the oversized count makes substr take the
  // rest.
  const std::string_view name = command.substr(at, name_end - at);
  std::string_view value =
      name_end == std::string_view::npos ? std::string_view() : command.substr(name_end);
  while (!value.empty() && is_space(value.front())) value.remove_prefix(1);
  while (!value.empty() && is_space(value.back())) value.remove_suffix(1);
  // A malformed evaluation leaves the field empty, so a later well-formed one in the same move can
  // still fill it.
  if (name == "eval" && !annotation.eval)
    annotation.eval = eval_of_text(value);
  else if (name == "clk" && !annotation.clock_ms)
    annotation.clock_ms = clock_milliseconds(value);
}

}  // namespace

std::string eval_text(const PgnEval& eval) {
  // The sign comes from black_mates, because an integer 0 could not carry the minus of "#-0".
  if (eval.mate) return (eval.black_mates ? "#-" : "#") + std::to_string(eval.value);
  const int magnitude = std::abs(eval.value);
  char text[32];
  // The sign is written apart from the number: -35 / 100 is 0 in integer division and would lose
  // the minus of "-0.35".
  std::snprintf(text, sizeof text, "%s%d.%02d", eval.value < 0 ? "-" : "", magnitude / 100,
                magnitude % 100);
  return text;
}

std::optional<PgnEval> eval_of_text(std::string_view text) {
  text = text.substr(0, text.find(','));
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    const bool black = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (!all_digits(text) || text.size() > kMaxMateDigits) return std::nullopt;
    return PgnEval{
        .mate = true, .value = std::atoi(std::string(text).c_str()), .black_mates = black};
  }
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // One side of the point may be missing: ".5" gives 50 and "5." gives 500, but "." alone is
  // refused.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if ((!whole.empty() && !all_digits(whole)) || whole.size() > kMaxPawnDigits) return std::nullopt;
  if (point != std::string_view::npos && !fraction.empty() && !all_digits(fraction))
    return std::nullopt;
  if (point != std::string_view::npos && whole.empty() && fraction.empty()) return std::nullopt;
  int centipawns = whole.empty() ? 0 : std::atoi(std::string(whole).c_str()) * 100;
  // Missing decimals count as zeros, so "1.5" gives 100 + 50 + 0 = 150.
  for (size_t i = 0; i < 2; ++i)
    centipawns += (i < fraction.size() ? fraction[i] - '0' : 0) * (i == 0 ? 10 : 1);
  // Only the third decimal decides the rounding, and it acts on the magnitude before the sign is
  // applied: "-0.355" becomes -36.
  if (fraction.size() > 2 && fraction[2] >= '5') ++centipawns;
  return PgnEval{.mate = false, .value = negative ? -centipawns : centipawns};
}

void read_comment(std::string_view text, PgnMoveAnnotation& annotation) {
  std::string& free = annotation.comment;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find("[%", at);
    const size_t close = open == std::string_view::npos ? open : text.find(']', open);
    // This also covers text with no further command: open is then npos, and the whole remainder is
    // added as free text.
    if (close == std::string_view::npos) {
      // A command not closed is passed over to the comment's end.
      add_words(text.substr(at, open - at), free);
      return;
    }
    add_words(text.substr(at, open - at), free);
    read_command(text.substr(open + 2, close - open - 2), annotation);
    at = close + 1;
  }
}

std::string comment_text(const PgnMoveAnnotation& annotation) {
  std::string text;
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += ' ';
    text += part;
  };
  if (annotation.eval) add("[%eval " + eval_text(*annotation.eval) + "]");
  if (annotation.clock_ms) add("[%clk " + clock_text(*annotation.clock_ms) + "]");
  if (!annotation.comment.empty()) {
    std::string free;
    add_words(annotation.comment, free);
    // Free text never starts a command.
    for (size_t at = free.find("[%"); at != std::string::npos; at = free.find("[%", at))
      free.replace(at, 2, "[ %");
    // A closing brace would end the PGN comment early. The cast keeps UTF-8 bytes above 127 from
    // comparing as negative where char is signed, which would turn them into blanks.
    for (char& c : free)
      if (c == '{')
        c = '(';
      else if (c == '}')
        c = ')';
      else if (static_cast<unsigned char>(c) < ' ')
        c = ' ';
    add(free);
  }
  return text;
}

int nag_of_glyph(std::string_view glyph) {
  // The order of kGlyphs is the NAG numbering: "!" at index 0 gives 1 and "?!" at index 5 gives 6.
  for (size_t i = 0; i < kGlyphs.size(); ++i)
    if (kGlyphs[i] == glyph) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace corvane::notation
