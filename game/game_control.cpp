// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_control.h"

#include <string>

#include "core/rules.h"
#include "game/engine_position.h"
#include "notation/position_text.h"
#include "platform/settings_store.h"

namespace corvane::game {

namespace {

constexpr int kLevelCount = 10;
constexpr int kStopThinkingItem = 6;   // the Moves menu's "Stop thinking"
constexpr int kStopThinkingImage = 5;  // the toolbar's "Stop thinking"
constexpr int kDefaultLevel = 6;

// The stored level index, or -1 when the text is not one of "0".."9".
int stored_level(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos || first != last) return -1;
  const char c = text[first];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

}  // namespace

void GameControl::set_window(GameWindow& window) {
  window_ = &window;
  engine_.set_window(window);
}

void GameControl::queue_strength_line() {
  engine_.queue("skill " + std::to_string(engine_.skill_percent) + " " +
                std::to_string(engine_.move_time_tenths));
}

void GameControl::stop_thinking_engine() {
  if (!engine_.thinking) return;
  engine_.discard_next_move = true;
  stop_thinking();
}

void GameControl::set_level(int16_t level) {
  for (int i = 0; i < kLevelCount; ++i) window_->set_level_checked(i, false);
  if (level >= 0 && level < kLevelCount) window_->set_level_checked(level, true);

  static constexpr int16_t kSkill[] = {10, 20, 30, 50, 75};
  if (level >= 0) engine_.skill_percent = level < 5 ? kSkill[level] : 100;
  static constexpr int32_t kTenths[] = {10, 30, 50, 100};  // levels 6..9
  if (level < 6)
    engine_.move_time_tenths = 5;
  else if (level < kLevelCount)
    engine_.move_time_tenths = kTenths[level - 6];

  queue_strength_line();
}

void GameControl::sync_engine_clock() { engine_.queue("sync"); }

void GameControl::apply_ponder_choice() {
  engine_.ponder_enabled = window_->ponder_checked();
  engine_.ponder_change_pending = true;
  if (!engine_.thinking) send_pending_ponder_choice();
}

void GameControl::send_pending_ponder_choice() {
  if (!engine_.ponder_change_pending) return;
  engine_.queue(engine_.ponder_enabled ? "ponder on" : "ponder off");
  engine_.ponder_change_pending = false;
}

void GameControl::new_game() {
  game_.set_standard_start();
  game_.over = false;
  game_.shown_ply = 0;
  game_.stored_plies = 0;
  window_->clear_board_marks(true);
  game_.clear_record();
  window_->redraw_board();
  // A thinking engine gets no "new": the position goes before its next move.
  if (engine_.thinking)
    stop_engine_for_new_position();
  else
    start_engine_new_game();
}

void GameControl::new_game_as(bool user_plays_white) {
  game_.shown_ply = 0;
  show_user_side(user_plays_white);
  window_->show_move_status("none");
  new_game();
  if (!user_plays_white) move_now();  // the engine plays White's first move
}

void GameControl::show_user_side(bool user_plays_white) {
  if (game_.user_plays_white == user_plays_white) return;
  game_.user_plays_white = user_plays_white;
  window_->flip_board();
}

void GameControl::end_game(const std::string& message) {
  game_.over = true;
  // The commands are back before the box, which stays up until the user closes it.
  show_engine_idle();
  window_->play_sound(GameSound::kGameEnd);
  window_->show_message(message);
}

void GameControl::report_checkmate() { end_game("Checkmate!"); }

void GameControl::report_end_on_board() {
  const BoardPosition& position = game_.position;
  const bool side = position.black_to_move();
  if (core::legal_moves(position, side).count != 0) return;
  if (!core::king_in_check(position, side)) {
    end_game("Stalemate!");
    return;
  }
  // The status line shows the mate sign as after a mating move: with the
  // last move's text, or alone when the game has no move yet.
  const std::string cell = game_.half_move_text(game_.shown_ply);
  std::string last_move = game_.shown_ply == 0 || is_result_token(cell) ? "" : cell;
  if (!last_move.ends_with('#')) {
    if (last_move.ends_with('+')) last_move.pop_back();
    window_->show_last_move(last_move + "#");
  }
  report_checkmate();
}

void GameControl::move_now() {
  const bool side = game_.position.black_to_move();
  if (core::legal_moves(game_.position, side).count == 0) return;  // over on the board
  if (!game_.has_room_for_move()) {
    window_->show_message(kRecordFullMessage);
    return;
  }
  disable_move_commands();
  if (engine_.setboard_pending) {
    engine_.setboard_pending = false;
    send_position(game_.position);
  }
  sync_engine_clock();
  engine_.queue("go");
  show_engine_thinking();
}

void GameControl::start_engine_new_game() {
  stop_thinking_engine();
  engine_.queue("new");
  const int level = stored_level(
      platform::read_setting("Corvane Chess", "Settings", "Level", std::to_string(kDefaultLevel)));
  if (level >= 0) {
    set_level(static_cast<int16_t>(level));
  } else {
    // An unreadable stored level keeps the strength the engine had.
    queue_strength_line();
  }
}

void GameControl::stop_thinking() {
  if (!engine_.thinking || engine_.force_sent) return;
  window_->set_moves_entry_enabled(kStopThinkingItem, false);
  window_->set_toolbar_button_visible(kStopThinkingImage, false);
  engine_.force_sent = true;
  engine_.go_queued_after_force = false;
  engine_.queue("force");
}

void GameControl::stop_engine_for_new_position() {
  stop_thinking_engine();
  engine_.setboard_pending = true;
}

void GameControl::send_position(const BoardPosition& shown) {
  const BoardPosition position = shown;  // shown may be the game's own position
  stop_thinking_engine();
  engine_.queue(setboard_line(game_, position));
  engine_.queue(position.black_to_move() ? "black" : "white");
  engine_.queue("movenumber " + std::to_string(game_.shown_ply));
}

void GameControl::disable_move_commands() {
  for (int i = 0; i <= kStopThinkingItem; ++i) window_->set_moves_entry_enabled(i, false);
  for (int i = 0; i <= kStopThinkingImage; ++i) window_->set_toolbar_button_visible(i, false);
}

void GameControl::show_engine_thinking() {
  disable_move_commands();
  window_->set_moves_entry_enabled(kStopThinkingItem, true);
  window_->set_toolbar_button_visible(kStopThinkingImage, true);
  engine_.thinking = true;
  engine_.go_queued_after_force = true;
  window_->show_thinking_indicator(true);
}

void GameControl::stop_ponder_without_reply() {
  if (!engine_.ponder_enabled) return;
  // "ponder off" ends the ponder search at once; the choice itself stays on.
  engine_.queue("ponder off");
  engine_.queue("ponder on");
}

void GameControl::show_engine_idle() {
  engine_.thinking = false;
  window_->show_thinking_indicator(false);
  window_->set_moves_entry_enabled(kStopThinkingItem, false);
  window_->set_toolbar_button_visible(kStopThinkingImage, false);
  for (int i = 0; i < kStopThinkingItem; ++i) window_->set_moves_entry_enabled(i, true);
  for (int i = 0; i < kStopThinkingImage; ++i) window_->set_toolbar_button_visible(i, true);
  engine_.force_sent = false;
  send_pending_ponder_choice();
}

}  // namespace corvane::game
