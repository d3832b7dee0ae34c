// SPDX-License-Identifier: GPL-3.0-or-later
// What the user chooses for a new game in the New game dialog: the side,
// the opponent (a strength level or a rated opponent) and the time control
// (none, when the level's fixed move time holds, or minutes and an
// increment). The last choice is kept in the settings store and offered
// again; the level itself stays under the "Level" key.
#pragma once

#include <array>
#include <string>

namespace corvane::game {

enum class SideChoice { kWhite, kBlack, kRandom };

// The ratings a rated opponent may have.
inline constexpr int kLowestOpponentRating = 800;
inline constexpr int kHighestOpponentRating = 2400;
inline constexpr int kOpponentRatingStep = 50;

// The nearest rating a rated opponent may have.
int opponent_rating_near(double rating);

// A time control: minutes for the game and seconds added after each move.
// Untimed, the level's fixed move time holds and no clock runs.
struct ClockChoice {
  bool timed = false;
  int minutes = 0;            // 0..180
  int increment_seconds = 0;  // 0..60

  friend bool operator==(const ClockChoice&, const ClockChoice&) = default;
  // Whether a timed control gives time at all (0 + 0 does not).
  bool valid() const;
  // "5+0", "15+10"; "none" when untimed.
  std::string text() const;
  // The choice a text of text() gives; untimed for any other text.
  static ClockChoice from_text(const std::string& text);
};

inline constexpr int kMostClockMinutes = 180;
inline constexpr int kMostIncrementSeconds = 60;

// The time controls offered by name.
inline constexpr std::array<ClockChoice, 6> kClockPresets = {
    {{true, 1, 0}, {true, 3, 2}, {true, 5, 0}, {true, 10, 5}, {true, 15, 10}, {true, 30, 0}}};

struct NewGameChoice {
  SideChoice side = SideChoice::kWhite;
  // A rated opponent plays at opponent_rating; otherwise the engine plays
  // at level (0..9).
  bool rated_opponent = false;
  int level = 6;
  int opponent_rating = 1500;
  ClockChoice clock;

  friend bool operator==(const NewGameChoice&, const NewGameChoice&) = default;
};

// Settings keys of the last choice.
inline constexpr const char* kNewGameSideKey = "NewGameSide";          // "white" "black" "random"
inline constexpr const char* kNewGameOpponentKey = "NewGameOpponent";  // "level" or "rated"
inline constexpr const char* kNewGameClockKey = "NewGameClock";        // ClockChoice::text()

// The last choice stored, with the stored level and the rated opponent at
// the player's own rating (the nearest one offered); what is not stored or
// cannot be read is the default: White, the level, no clock.
NewGameChoice stored_new_game_choice(double player_rating);
// Stores the side, the kind of opponent and the time control (the level
// is stored when it is chosen, under its own key).
void store_new_game_choice(const NewGameChoice& choice);

}  // namespace corvane::game
