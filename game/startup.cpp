// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up: the main window prepared, the engine's options,
// the board view and the first game, and the engine handed the thread.
#include <chrono>
#include <cmath>
#include <thread>

#include "core/engine_library.h"
#include "game/game_control.h"
#include "game/stored_choices.h"
#include "platform/environment.h"
#include "platform/tick_count.h"

namespace corvane::game {

void GameControl::send_engine_options() {
  choose_pondering(stored_ponder_choice());
  engine_.send_options();
}

void GameControl::wait_seconds(float seconds) {
  const uint32_t limit = static_cast<uint32_t>(std::lround(seconds * 1000.0f));
  const uint32_t start = platform::tick_count();
  do {
    window_->process_pending_messages();
    // Pumping without a pause would burn a core for the whole wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (platform::tick_count() - start <= limit);
}

void GameControl::start_program() {
  window_->prepare_main_window();
  window_->hide_ponder_item();
  engine_.set_thread_count(thread_count_from_processors(platform::number_of_processors()));
  window_->show_user_turn_marker();
  send_engine_options();
  game_.promotion_piece = 5;
  wait_seconds(0.5f);
  window_->initialize_game();  // runs initialize_program
  engine_.set_library_found(false);
  show_engine_idle();
  // Loaded once from the program's folder and kept for the whole run.
  engine_.set_library_found(core::engine_library::available());
  window_->show_main_window();
  if (engine_.library_found())
    engine_.run();
  else
    window_->show_message(core::engine_library::missing_library_message());
}

void GameControl::initialize_program() {
  game_.set_standard_start();
  window_->initialize_board_view();
  game_.user_plays_white = true;
  new_game();
}

}  // namespace corvane::game
