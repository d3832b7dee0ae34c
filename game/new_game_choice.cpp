// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/new_game_choice.h"

#include <algorithm>
#include <cmath>

#include "game/stored_choices.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace corvane::game {

namespace {

// In the order of SideChoice, whose values are cast to and from indices of this array.
constexpr std::array<const char*, 3> kSideTexts = {"white", "black", "random"};

std::string stored(const char* key) {
  return platform::read_setting(platform::kProgramTitle, "Settings", key, "");
}

void store(const char* key, const std::string& value) {
  platform::write_setting(platform::kProgramTitle, "Settings", key, value);
}

}  // namespace

int opponent_rating_near(double rating) {
  // NaN and infinities have no int value, so they are caught before the cast below.
  if (!std::isfinite(rating)) return kLowestOpponentRating;
  // 1530 is 14.6 steps above 800, rounded to 15, which gives 1550; 1520 is 14.4 steps, which gives
  // 1500.
  const double steps = std::round((rating - kLowestOpponentRating) / kOpponentRatingStep);
  const int near = kLowestOpponentRating + static_cast<int>(steps) * kOpponentRatingStep;
  // Ratings outside the range are brought in last: 700 rounds to itself and becomes 800.
  return std::clamp(near, kLowestOpponentRating, kHighestOpponentRating);
}

NewGameChoice stored_new_game_choice(double player_rating) {
  NewGameChoice choice;
  const std::string side = stored(kNewGameSideKey);
  // A text that matches none of the three leaves the default side.
  for (size_t i = 0; i < kSideTexts.size(); ++i)
    if (side == kSideTexts[i]) choice.side = static_cast<SideChoice>(i);
  choice.rated_opponent = stored(kNewGameOpponentKey) == "rated";
  // A negative level means there is none to use, and the default stays.
  if (const int level = stored_level(); level >= 0) choice.level = level;
  choice.opponent_rating = opponent_rating_near(player_rating);
  choice.clock = parse_time_control_text(stored(kNewGameClockKey)).value_or(TimeControl{});
  return choice;
}

void store_new_game_choice(const NewGameChoice& choice) {
  store(kNewGameSideKey, kSideTexts[static_cast<size_t>(choice.side)]);
  store(kNewGameOpponentKey, choice.rated_opponent ? "rated" : "level");
  const std::string text = time_control_text(choice.clock);
  // The text is parsed back before it is stored, so that a control the parser refuses is not
  // written for the next start to stumble on.
  store(kNewGameClockKey, parse_time_control_text(text) ? text : time_control_text({}));
}

}  // namespace corvane::game
