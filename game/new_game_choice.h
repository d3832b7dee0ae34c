// SPDX-License-Identifier: GPL-3.0-or-later
// What the user chooses for a new game in the New game dialog: the side,
// the opponent (a strength level or a rated opponent) and the time control
// (none, when the level's fixed move time holds, or minutes and an
// increment). The last choice is kept in the settings store and offered
// again; the level itself stays under the "Level" key.
#pragma once

#include "game/time_control.h"

namespace corvane::game {

enum class SideChoice { kWhite, kBlack, kRandom };

// The ratings a rated opponent may have.
inline constexpr int kLowestOpponentRating = 800;
inline constexpr int kHighestOpponentRating = 2400;
inline constexpr int kOpponentRatingStep = 50;

// The nearest rating a rated opponent may have.
int opponent_rating_near(double rating);

struct NewGameChoice {
  SideChoice side = SideChoice::kWhite;
  // A rated opponent plays at opponent_rating; otherwise the engine plays
  // at level (0..9).
  bool rated_opponent = false;
  int level = 6;
  int opponent_rating = 1500;
  TimeControl clock;  // untimed: the level's fixed move time

  friend bool operator==(const NewGameChoice&, const NewGameChoice&) = default;
};

// Settings keys of the last choice.
inline constexpr const char* kNewGameSideKey = "NewGameSide";          // "white" "black" "random"
inline constexpr const char* kNewGameOpponentKey = "NewGameOpponent";  // "level" or "rated"
inline constexpr const char* kNewGameClockKey = "NewGameClock";        // time_control_text(), "-"

// The last choice stored, with the stored level and the rated opponent at
// the player's own rating (the nearest one offered); what is not stored or
// cannot be read is the default: White, the level, no clock.
NewGameChoice stored_new_game_choice(double player_rating);
// Stores the side, the kind of opponent and the time control (the level
// is stored when it is chosen, under its own key). A control outside the
// custom range is stored as none.
void store_new_game_choice(const NewGameChoice& choice);

}  // namespace corvane::game
