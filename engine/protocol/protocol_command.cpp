// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/protocol/protocol_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace corvane::engine {
namespace {

// Turns one line of text into a Command without touching any engine state. The line is trimmed and
// split into words; the first word and the word count pick a form, and what is left falls through
// to the keyword settings and at last to the test for a move. Most numbers are clamped into their
// range, but a clock time out of range rejects its line. A malformed line gives the default
// Command, whose kind is kUnknown. The words are views into the caller's text, while the strings a
// Command keeps are its own copies.
constexpr std::string_view kBlanks = " \t\r\n";
// Every character of SAN and coordinate moves, in any of the accepted forms.
constexpr std::string_view kMoveCharacters = "abcdefgh12345678NBRQKnbrqOo0x:=+#-!?";
constexpr int kMaxHashMb = 16384;
constexpr int kMaxPawnHashMb = 1024;
// One day: 24 * 60 * 60 * 1000.
constexpr long long kMaxClockMs = 86'400'000;

std::string_view trim(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  // Blank-only input has no last character to measure to, so it leaves here as an empty view,
  // which also ends the loop in words().
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!(s = trim(s)).empty()) {
    // After the last word no blank is found; min turns that npos into the length that remains.
    const size_t end = std::min(s.find_first_of(kBlanks), s.size());
    out.push_back(s.substr(0, end));
    s.remove_prefix(end);
  }
  return out;
}

std::optional<long long> integer(std::string_view s) {
  long long value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must fill the whole text: "12x" stops early, while "", "+5" and a value too big for
  // long long report an error. "-5" passes, so callers check the sign themselves where it matters.
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

int clamp_int(long long value, int low, int high) {
  // Clamping happens at 64 bits, before the cast, so a huge number cannot wrap: 5000000000 for
  // 1..64 gives 64.
  return static_cast<int>(std::clamp<long long>(value, low, high));
}

// "48M", "512K", "1G", a plain number meaning MiB; the value in MiB.
std::optional<long long> size_in_mb(std::string_view s) {
  size_t digits = 0;
  while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[digits]))) ++digits;
  // Numbers of more than nine digits are refused, which keeps the product for "G" far inside long
  // long. Without any digit the substring is empty and integer() fails.
  const std::optional<long long> n = integer(s.substr(0, std::min<size_t>(digits, 9)));
  if (!n || digits > 9) return std::nullopt;
  std::string unit;
  for (char c : s.substr(digits))
    unit += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (unit == "" || unit == "M" || unit == "MB") return *n;
  // Rounds down: 2048K gives 2, but 512K gives 0, which the caller's clamp raises to 1.
  if (unit == "K" || unit == "KB") return *n / 1024;
  if (unit == "G" || unit == "GB") return *n * 1024;
  return std::nullopt;
}

// The text after keyword, with blanks and one "=" between them removed:
// "mt = 4", "mt=4" and "mt 4" all give "4".
std::optional<std::string_view> value_after(std::string_view line, std::string_view keyword) {
  if (line.substr(0, keyword.size()) != keyword) return std::nullopt;
  std::string_view rest = trim(line.substr(keyword.size()));
  // Without "=", a blank must follow the keyword. If trimming removed nothing, either the word
  // runs on, as in "mt4", or no value follows at all.
  if (!rest.empty() && rest[0] == '=')
    rest = trim(rest.substr(1));
  else if (rest.size() == line.size() - keyword.size())
    return std::nullopt;  // "mtx"
  return rest;
}

bool looks_like_move(std::string_view s) {
  // Tests length and alphabet only. "hh" passes, so a kMove command may still name no move on the
  // board.
  return s.size() >= 2 && s.size() <= 10 && std::all_of(s.begin(), s.end(), [](char c) {
           return kMoveCharacters.find(c) != std::string_view::npos;
         });
}

Command command(CommandKind kind, int first = 0, int second = 0) {
  return Command{kind, first, second, {}, {}};
}

// "setboard FEN" or "setboard FEN moves M1 M2 ...": the FEN's fields are
// joined again by single blanks.
Command setboard_command(const std::vector<std::string_view>& w) {
  const auto moves = std::find(w.begin() + 1, w.end(), "moves");
  // No FEN field was given. This also catches a list holding just its keyword, where both
  // iterators are the end.
  if (moves == w.begin() + 1) return {};
  Command c = command(CommandKind::kSetboard);
  for (auto field = w.begin() + 1; field != moves; ++field) {
    if (!c.text.empty()) c.text += ' ';
    c.text += *field;
  }
  if (moves != w.end()) c.moves.assign(moves + 1, w.end());
  return c;
}

// "analyze [lines N] [depth D] [time MS] [threads T] fen FEN [moves ...]":
// each word before "fen" at most once, with a number; its FEN and moves as
// "setboard" reads them. Anything else is no analyze line.
Command analyze_command(const std::vector<std::string_view>& w) {
  const auto fen = std::find(w.begin() + 1, w.end(), "fen");
  // Options are pairs, so "fen" must stand at an odd index: in "analyze depth 12 fen ..." it is at
  // 3. That also keeps word + 1 in the loop below short of "fen".
  if (fen == w.end() || (fen - w.begin()) % 2 == 0) return {};
  AnalysisRequest request;
  std::vector<std::string_view> seen;
  for (auto word = w.begin() + 1; word != fen; word += 2) {
    const auto n = integer(*(word + 1));
    if (!n || std::find(seen.begin(), seen.end(), *word) != seen.end()) return {};
    seen.push_back(*word);
    if (*word == "lines")
      request.lines = clamp_int(*n, 1, 8);
    else if (*word == "depth")
      request.depth = clamp_int(*n, 1, AnalysisRequest::kMaxDepth);
    else if (*word == "time")
      request.time_ms = clamp_int(*n, 1, 86'400'000);
    else if (*word == "threads")
      request.threads = clamp_int(*n, 1, 64);
    else
      return {};
  }
  // The slice keeps "fen" in front, in the place of the keyword that setboard_command skips.
  const std::vector<std::string_view> position(fen, w.end());
  Command c = setboard_command(position);
  if (c.kind != CommandKind::kSetboard) return {};
  c.kind = CommandKind::kAnalyze;
  c.analysis = request;
  return c;
}

}  // namespace

Command parse_command(std::string_view raw) {
  const std::string_view line = trim(raw);
  const std::vector<std::string_view> w = words(line);
  if (w.empty()) return {};

  // A command word with anything after it is not matched here: "go now" ends as kUnknown.
  if (w.size() == 1) {
    if (line == "new") return command(CommandKind::kNew);
    if (line == "force") return command(CommandKind::kForce);
    if (line == "go") return command(CommandKind::kGo);
    if (line == "sync") return command(CommandKind::kSync);
    if (line == "white") return command(CommandKind::kWhite);
    if (line == "black") return command(CommandKind::kBlack);
    if (line == "computer") return command(CommandKind::kComputer);
    if (line == "hint") return command(CommandKind::kHint);
    if (line == "stop") return command(CommandKind::kStop);
  }
  if (w[0] == "analyze") return analyze_command(w);
  if (w[0] == "setboard" && w.size() > 1) return setboard_command(w);
  if (w[0] == "movenumber" && w.size() == 2) {
    if (const auto n = integer(w[1]); n && *n >= 0)
      return command(CommandKind::kMoveNumber, clamp_int(*n, 0, 1'000'000));
    return {};
  }
  if (w[0] == "skill" && (w.size() == 2 || w.size() == 3)) {
    const auto percent = integer(w[1]);
    // A missing third word becomes -1, so an empty optional can only mean a malformed number. A
    // negative number sent there also ends as -1, while 0 is raised to 1.
    const auto tenths = w.size() == 3 ? integer(w[2]) : std::optional<long long>(-1);
    if (!percent || !tenths) return {};
    return command(CommandKind::kSkill, clamp_int(*percent, 1, 100),
                   *tenths < 0 ? -1 : clamp_int(*tenths, 1, 36000));
  }
  if (w[0] == "evaluation" && w.size() == 2) {
    if (w[1] == "network") return command(CommandKind::kEvaluation, 1);
    if (w[1] == "handwritten") return command(CommandKind::kEvaluation, 0);
    return {};
  }
  if (w[0] == "clock" && w.size() == 4) {
    int ms[3];
    for (int i = 0; i < 3; ++i) {
      const auto n = integer(w[i + 1]);
      // One bad value drops the whole line, so no clock is set in part. Past this check the cast
      // to int cannot overflow.
      if (!n || *n < 0 || *n > kMaxClockMs) return {};
      ms[i] = static_cast<int>(*n);
    }
    Command c = command(CommandKind::kClock, ms[0], ms[1]);
    c.third = ms[2];
    return c;
  }
  if (w[0] == "ponder" && w.size() == 2) {
    if (w[1] == "on") return command(CommandKind::kPonder, 1);
    if (w[1] == "off") return command(CommandKind::kPonder, 0);
    return {};
  }
  // The settings from here on are read from the whole line, because "mt=4" is one word and "mt =
  // 4" is three.
  if (const auto value = value_after(line, "mt")) {
    if (const auto n = integer(*value)) return command(CommandKind::kThreads, clamp_int(*n, 1, 64));
    return {};
  }
  if (const auto value = value_after(line, "hashp")) {
    if (const auto mb = size_in_mb(*value))
      return command(CommandKind::kPawnHash, clamp_int(*mb, 1, kMaxPawnHashMb));
    return {};
  }
  if (const auto value = value_after(line, "hash")) {
    if (const auto mb = size_in_mb(*value))
      return command(CommandKind::kHash, clamp_int(*mb, 1, kMaxHashMb));
    return {};
  }
  // Must come after the one-word commands: "go" is made only of move characters and would be taken
  // for a move.
  if (w.size() == 1 && looks_like_move(line))
    return Command{CommandKind::kMove, 0, 0, std::string(line), {}};
  return {};
}

}  // namespace corvane::engine
