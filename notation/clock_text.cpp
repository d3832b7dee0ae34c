// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/clock_text.h"

#include <cstdio>
#include <vector>

namespace corvane::notation {
namespace {

constexpr long kSecond = 1000;
constexpr long kMinute = 60 * kSecond;
constexpr long kHour = 60 * kMinute;
// More hours than any clock holds; keeps the sum far from overflowing.
constexpr long kMaxHours = 9999;

// The digits of text as a number, or -1 when text is empty or holds
// anything else or too many digits.
long digits_value(std::string_view text, size_t max_digits) {
  if (text.empty() || text.size() > max_digits) return -1;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string clock_text(long milliseconds) {
  const long seconds = milliseconds < 0 ? 0 : milliseconds / kSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

std::optional<long> clock_milliseconds(std::string_view text) {
  long fraction_ms = 0;
  if (const size_t point = text.find('.'); point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    if (digits_value(fraction, 9) < 0) return std::nullopt;
    // Tenths, hundredths and thousandths; finer digits are dropped.
    long scale = 100;
    for (size_t i = 0; i < fraction.size() && i < 3; ++i, scale /= 10)
      fraction_ms += (fraction[i] - '0') * scale;
    text = text.substr(0, point);
  }
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t colon = text.find(':', start);
    fields.push_back(text.substr(start, colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
  const long seconds = digits_value(fields.back(), 2);
  const long minutes = digits_value(fields[fields.size() - 2], 2);
  const long hours = fields.size() == 3 ? digits_value(fields[0], 4) : 0;
  if (seconds < 0 || seconds > 59 || minutes < 0 || hours < 0 || hours > kMaxHours)
    return std::nullopt;
  if (fields.size() == 3 && minutes > 59) return std::nullopt;
  return hours * kHour + minutes * kMinute + seconds * kSecond + fraction_ms;
}

}  // namespace corvane::notation
