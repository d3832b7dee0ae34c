// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/game_entry.h"

#include <charconv>
#include <system_error>

#include "archive/archive_tags.h"

namespace corvane::archive {
namespace {

// A rating tag's value: digits only ("2100"); "?" or "-" is none.
std::optional<int> elo(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text is tested before front() is read. The digit check refuses a sign, the end check
  // text such as "2100?".
  if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc() ||
      end != text.data() + text.size())
    return std::nullopt;
  return value;
}

}  // namespace

std::string GameEntry::opponent() const {
  if (!user_white) return "";
  return *user_white ? black : white;
}

std::optional<int> GameEntry::opponent_rating() const {
  if (!user_white) return std::nullopt;
  return *user_white ? black_elo : white_elo;
}

// Takes the user's own side, where the two methods above take the other one.
std::optional<double> GameEntry::user_accuracy() const {
  if (!user_white) return std::nullopt;
  return *user_white ? white_accuracy : black_accuracy;
}

// The entry owns copies of its texts, so it stays valid when the game is later changed or removed.
GameEntry game_entry(const notation::PgnGame& game) {
  using notation::tag_value;
  const ArchiveTags tags = read_archive_tags(game);
  GameEntry entry;
  entry.date = tag_value(game, "Date");
  entry.time = tag_value(game, kTimeTag);
  entry.white = tag_value(game, "White");
  entry.black = tag_value(game, "Black");
  entry.white_elo = elo(tag_value(game, kWhiteEloTag));
  entry.black_elo = elo(tag_value(game, kBlackEloTag));
  entry.user_white = tags.user_white;
  entry.time_control_tag = tag_value(game, kTimeControlTag);
  // Taken from the game's own field, not looked up among the tags as the values above are.
  entry.result = game.result;
  entry.plies = static_cast<int>(game.moves.size());
  // Integer division rounds a half-finished move up: 5 half-moves give 6 / 2 = 3 moves, 4 give 5 /
  // 2 = 2, and none gives 0.
  entry.moves = (entry.plies + 1) / 2;
  entry.rated = tags.rated;
  entry.in_progress = tags.in_progress;
  entry.white_accuracy = tags.white_accuracy;
  entry.black_accuracy = tags.black_accuracy;
  return entry;
}

}  // namespace corvane::archive
