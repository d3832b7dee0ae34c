// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/startup.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "core/engine_library.h"
#include "game/game_control.h"
#include "game/stored_choices.h"
#include "platform/environment.h"
#include "platform/tick_count.h"

namespace corvane::game {

// Brings the program from an unprepared window to a running engine. start_program sets the order:
// options are queued early, a short wait lets the window handle its messages, the window calls
// back into initialize_program for the first game, and only then is the engine library probed and
// the thread handed over.
void send_engine_options(GameControl& control) {
  control.choose_pondering(stored_ponder_choice());
  control.engine().send_options();
}

void wait_seconds(GameWindow& window, float seconds) {
  // Rounded to whole milliseconds: 0.5 s becomes 500.
  const uint32_t limit = static_cast<uint32_t>(std::lround(seconds * 1000.0f));
  const uint32_t start = platform::tick_count();
  // The test stands at the end, so messages are processed at least once even for a wait of 0
  // seconds.
  do {
    window.process_pending_messages();
    // Pumping without a pause would burn a core for the whole wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (platform::tick_count() - start <= limit);
}

void start_program(GameControl& control) {
  GameWindow& window = control.window();
  EnginePlayer& engine = control.engine();
  window.prepare_main_window();
  window.hide_ponder_item();
  // Set before send_engine_options, whose "mt = N" line carries this count.
  engine.set_thread_count(thread_count_from_processors(platform::number_of_processors()));
  window.show_user_turn_marker();
  send_engine_options(control);
  control.game().promotion_piece = 5;
  wait_seconds(window, 0.5f);
  window.initialize_game();  // runs initialize_program
  // The library counts as absent while the idle state is shown; the probe below then sets the real
  // answer, which decides between running the engine and the message.
  engine.set_library_found(false);
  control.show_engine_idle();
  // Loaded once from the program's folder and kept for the whole run.
  engine.set_library_found(core::engine_library::available());
  window.show_main_window();
  if (engine.library_found())
    engine.run();
  else
    window.show_message(core::engine_library::missing_library_message());
}

void initialize_program(GameControl& control) {
  Game& game = control.game();
  game.set_standard_start();
  control.window().initialize_board_view();
  // The side and the start position are settled before new_game begins the first game with them.
  game.user_plays_white = true;
  control.new_game();
}

}  // namespace corvane::game
