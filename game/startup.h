// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up: the main window prepared, the engine's options,
// the board view and the first game, and the engine handed the thread.
#pragma once

namespace corvane::game {

class GameControl;
class GameWindow;

// The start-up sequence: prepares the main window, queues the engine
// options (send_engine_options), waits half a second processing window
// messages, sets up the board view and the game (initialize_program, run
// by the window, queuing "new" and the strength line), probes the engine
// library and shows the window. With the library present it then runs the
// engine and does not return; without it, it says so in a message box and
// returns, and the caller runs the ordinary event loop.
void start_program(GameControl& control);

// The one-time set-up at start-up: start position, the board view's
// pictures, the user playing White, and a first new game.
void initialize_program(GameControl& control);

// The engine's options at start-up: the stored ponder choice ("ponder on"
// unless "off" is stored), "mt = N", "hash=48M", "hashp=8M", "computer".
void send_engine_options(GameControl& control);

// Processes the window's messages until more than `seconds` have passed.
void wait_seconds(GameWindow& window, float seconds);

}  // namespace corvane::game
