// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: the real program with the real engine library, driven by
// random user actions through the window system (presses, drags and
// releases on and off the board, every menu entry, shortcut and toolbar
// image, the file dialogs' scripted answers and the message boxes). Whenever
// the program rests between actions, the board must equal the game record
// replayed from its start, in the game state and in the pixels shown.
#pragma once

#include <cstdint>

namespace corvane::monkey {

struct MonkeyOptions {
  uint64_t seed = 1;
  long actions = 3000;
};

// Builds the program as main() does, with the engine at Level 1, settings
// and game files in a private folder, and runs it under the monkey. Never
// returns: prints a summary (actions, checks, seconds, actions per second)
// or the first fault with the seed and action that reproduce it, and ends
// the process with status 0 for a clean run, 1 for a fault.
[[noreturn]] void run_monkey(int argc, char** argv, const MonkeyOptions& options);

}  // namespace corvane::monkey
