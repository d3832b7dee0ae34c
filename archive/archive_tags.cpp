// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_tags.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace corvane::archive {
namespace {

using notation::PgnGame;
using notation::tag_value;

// Converts between a game's tag list and the typed ArchiveTags, with one text form per field.
// Reading looks each tag up by name and, for numbers, accepts the text only if the whole of it
// parses. Writing goes through set_or_remove, so a field without a value deletes its tag instead
// of leaving an old one behind.
constexpr std::string_view kYes = "Yes";

// A whole non-negative number made of digits only.
template <typename Number>
std::optional<Number> whole_number(std::string_view text) {
  Number value{};
  // from_chars would take a leading minus sign, so the first character must be a digit: "-5" gives
  // none.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error check refuses a number too large for Number, the end check trailing text as in
  // "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// An accuracy of 0..100 with decimals, "87.3".
std::optional<double> percentage(std::string_view text) {
  double value = 0;
  // Besides a sign, this keeps out "inf" and "nan", which from_chars reads as doubles.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > 100) return std::nullopt;
  return value;
}

// Rounds to one decimal, so an accuracy of 87.34 comes back from the file as 87.3.
std::string percentage_text(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Callers build value even when the tag is to go, so the value_or defaults in write_archive_tags
// only fill the argument and do not reach the game.
void set_or_remove(PgnGame& game, std::string_view name, bool present, std::string_view value) {
  if (present)
    set_tag(game, name, value);
  else
    remove_tag(game, name);
}

}  // namespace

ArchiveTags read_archive_tags(const PgnGame& game) {
  ArchiveTags tags;
  // Any other text leaves user_white none, so that an unknown side is not taken for Black.
  if (const auto side = tag_value(game, kUserSideTag); side == "White" || side == "Black")
    tags.user_white = side == "White";
  tags.rated = tag_value(game, kRatedTag) == kYes;
  tags.in_progress = tag_value(game, kInProgressTag) == kYes;
  tags.level = whole_number<int>(tag_value(game, kLevelTag));
  tags.clock = read_clock_tag(tag_value(game, kClockTag));
  tags.white_accuracy = percentage(tag_value(game, kWhiteAccuracyTag));
  tags.black_accuracy = percentage(tag_value(game, kBlackAccuracyTag));
  return tags;
}

void write_archive_tags(PgnGame& game, const ArchiveTags& tags) {
  set_or_remove(game, kUserSideTag, tags.user_white.has_value(),
                tags.user_white.value_or(true) ? "White" : "Black");
  set_or_remove(game, kRatedTag, tags.rated, kYes);
  set_or_remove(game, kLevelTag, tags.level.has_value(), std::to_string(tags.level.value_or(0)));
  set_or_remove(game, kClockTag, tags.clock.has_value(),
                clock_tag(tags.clock.value_or(ClockReading{})));
  set_or_remove(game, kInProgressTag, tags.in_progress, kYes);
  set_or_remove(game, kWhiteAccuracyTag, tags.white_accuracy.has_value(),
                percentage_text(tags.white_accuracy.value_or(0)));
  set_or_remove(game, kBlackAccuracyTag, tags.black_accuracy.has_value(),
                percentage_text(tags.black_accuracy.value_or(0)));
}

// Changes just the first tag of that name and keeps its place in the list.
void set_tag(PgnGame& game, std::string_view name, std::string_view value) {
  for (auto& [tag, old_value] : game.tags)
    if (tag == name) {
      old_value = value;
      return;
    }
  game.tags.emplace_back(name, value);
}

// Takes out every tag of that name, where set_tag stops at the first; with none the list stays as
// it is.
void remove_tag(PgnGame& game, std::string_view name) {
  std::erase_if(game.tags, [&](const auto& tag) { return tag.first == name; });
}

std::string clock_tag(const ClockReading& clock) {
  return std::to_string(clock.white_ms) + '/' + std::to_string(clock.black_ms);
}

std::optional<ClockReading> read_clock_tag(std::string_view value) {
  // Splits at the first slash: "298500/300000" gives White 298500 and Black 300000. A second slash
  // falls into Black's part, where whole_number refuses it.
  const auto slash = value.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  auto white = whole_number<int64_t>(value.substr(0, slash));
  auto black = whole_number<int64_t>(value.substr(slash + 1));
  if (!white || !black) return std::nullopt;
  return ClockReading{*white, *black};
}

}  // namespace corvane::archive
