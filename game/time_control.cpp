// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/time_control.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace corvane::game {
namespace {

// The longest part a TimeControl tag may give: a day, as the engine's
// "clock" line takes it.
constexpr int64_t kMaxTagMs = 86'400'000;

// The result is a view into the caller's text, so it must not outlive it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A whole number of decimal digits only, no sign.
std::optional<int> whole_number(std::string_view text) {
  int value = 0;
  // Six digits at most keep the value well within int. The first character is tested because
  // from_chars would accept a minus sign.
  if (text.empty() || text.size() > 6 || text.front() < '0' || text.front() > '9')
    return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end is compared to refuse
  // "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Digits with at most three decimals ("90", "2.5"), scaled by unit_ms
// (1000 for seconds) into whole milliseconds.
std::optional<int64_t> decimal_ms(std::string_view text, int64_t unit_ms) {
  const auto point = text.find('.');
  // Without a point, find gives npos and substr takes the whole text.
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // A point needs one to three digits after it: "5." and "1.2345" are refused. ".5" fails below,
  // where the whole part is empty.
  if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 3))
    return std::nullopt;
  auto units = whole_number(whole);
  if (!units) return std::nullopt;
  int64_t ms = *units * unit_ms;
  int64_t scale = unit_ms;
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
    // Each decimal is worth a tenth of the one before. For "2.5" in seconds, ms starts at 2000,
    // scale drops to 100 and 5 * 100 makes 2500. A third decimal is still worth 1 ms, so nothing
    // is lost.
    scale /= 10;
    ms += (c - '0') * scale;
  }
  return ms;
}

// Milliseconds in units of unit_ms as the shortest decimal of at most
// three places, rounded to the nearest: "5", "1.5", "0.25", "0.167".
std::string decimal_text(int64_t ms, int64_t unit_ms) {
  // Adding half a unit rounds to the nearest: 10000 ms in minutes is (10000000 + 30000) / 60000 =
  // 167 thousandths, written "0.167".
  const int64_t thousandths = (ms * 1000 + unit_ms / 2) / unit_ms;
  std::string text = std::to_string(thousandths / 1000);
  if (thousandths % 1000 == 0) return text;
  char digits[8];
  // Padded to three digits so that 25 thousandths become "025" and not "25". The remainder is not
  // 0 here, so the removal of trailing zeros stops at a digit.
  std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(thousandths % 1000));
  std::string fraction = digits;
  while (fraction.back() == '0') fraction.pop_back();
  return text + "." + fraction;
}

}  // namespace

std::optional<TimeControl> custom_time_control(int minutes, int increment_seconds) {
  if (minutes < 0 || minutes > kMaxCustomMinutes || increment_seconds < 0 ||
      increment_seconds > kMaxCustomIncrementSeconds)
    return std::nullopt;
  // Both fields are in milliseconds: 3 and 2 give 180000 and 2000.
  return TimeControl{minutes * int64_t{60'000}, increment_seconds * int64_t{1'000}};
}

std::string time_control_text(const TimeControl& control) {
  if (!control.timed()) return "-";
  // The base is written in minutes and the increment in seconds, so 90000 ms and 0 give "1.5+0".
  return decimal_text(control.base_ms, 60'000) + "+" + decimal_text(control.increment_ms, 1'000);
}

std::optional<TimeControl> parse_time_control_text(std::string_view text) {
  text = trimmed(text);
  if (text == "-") return TimeControl{};
  const auto plus = text.find('+');
  if (plus == std::string_view::npos) return std::nullopt;
  // The text is split at the first plus; a second one lands in the seconds and is refused there,
  // as in "5+3+1".
  auto minutes = whole_number(trimmed(text.substr(0, plus)));
  auto seconds = whole_number(trimmed(text.substr(plus + 1)));
  if (!minutes || !seconds) return std::nullopt;
  // The range is checked by custom_time_control, so "181+0" gives none and "0+0" the same untimed
  // control as "-".
  return custom_time_control(*minutes, *seconds);
}

std::string pgn_time_control_tag(const TimeControl& control) {
  if (!control.timed()) return "-";
  // Unlike the user's text, both parts are in seconds: a base of 300000 ms is "300".
  return decimal_text(control.base_ms, 1'000) + "+" + decimal_text(control.increment_ms, 1'000);
}

std::optional<TimeControl> read_pgn_time_control(std::string_view tag) {
  tag = trimmed(tag);
  if (tag == "-") return TimeControl{};
  const auto plus = tag.find('+');
  // Without a plus the whole tag is the base. Blanks are trimmed only around the tag, not around
  // the plus, so "300 + 2" is refused.
  auto base = decimal_ms(tag.substr(0, plus), 1'000);
  auto increment = plus == std::string_view::npos ? std::optional<int64_t>(0)
                                                  : decimal_ms(tag.substr(plus + 1), 1'000);
  // The limit is compared in milliseconds, so "86400" is accepted and "86400.001" is not. The "?"
  // and "40/7200" forms have already failed in decimal_ms.
  if (!base || !increment || *base > kMaxTagMs || *increment > kMaxTagMs) return std::nullopt;
  return TimeControl{*base, *increment};
}

}  // namespace corvane::game
