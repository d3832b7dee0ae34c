// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choices for the engine kept in the per-user settings store
// (section "Settings"), read back by the game at start-up and for each new
// game; the main window writes them the moment they are chosen.
#pragma once

namespace corvane::game {

inline constexpr const char* kLevelKey = "Level";    // "0".."9"
inline constexpr const char* kPonderKey = "Ponder";  // "1" or "0"

// The stored strength level: 6 when none is stored, -1 when the stored
// text is not one of "0".."9".
int stored_level();

// The stored ponder choice: on unless "0" is stored.
bool stored_ponder_choice();

}  // namespace corvane::game
