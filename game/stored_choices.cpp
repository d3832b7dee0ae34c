// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/stored_choices.h"

#include <string>

#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace corvane::game {

namespace {

// Reads the engine choices from the settings store, putting a default in place of a missing entry
// and checking the stored text before it is used.
constexpr int kDefaultLevel = 6;

std::string stored(const char* key, const std::string& fallback) {
  return platform::read_setting(platform::kProgramTitle, "Settings", key, fallback);
}

}  // namespace

int stored_level() {
  const std::string text = stored(kLevelKey, std::to_string(kDefaultLevel));
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  // Blanks around the text are ignored and exactly one character must remain: " 7 " gives 7, while
  // "10", "x" and a blank text give -1.
  if (first == std::string::npos || first != last) return -1;
  const char c = text[first];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

bool stored_ponder_choice() { return stored(kPonderKey, "1") != "0"; }

}  // namespace corvane::game
