// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_control.h"

#include <string>

#include "core/rules.h"
#include "game/engine_position.h"
#include "game/stored_choices.h"
#include "notation/position_text.h"

namespace corvane::game {

void GameControl::set_window(GameWindow& window) {
  window_ = &window;
  engine_.set_window(window);
}

void GameControl::set_reviewing(bool reviewing) {
  reviewing_ = reviewing;
  show_commands();
}

void GameControl::show_commands() { window_->show_commands(command_state()); }

void GameControl::stop_thinking_engine() {
  if (engine_.stop_and_drop()) show_commands();
}

void GameControl::set_level(int level) {
  window_->show_level(level);
  engine_.set_level(level);
}

void GameControl::sync_engine_clock() {
  engine_.sync_clock();
  play_hooks_->engine_about_to_move();
}

void GameControl::choose_pondering(bool on) { engine_.choose_ponder(on); }

void GameControl::new_game() {
  play_hooks_->game_begins();
  game_.set_standard_start();
  game_.over = false;
  game_.shown_ply = 0;
  game_.stored_plies = 0;
  window_->clear_board_marks(true);
  game_.clear_record();
  window_->redraw_board();
  // A thinking engine gets no "new": the position goes before its next move.
  if (engine_.thinking())
    stop_engine_for_new_position();
  else
    start_engine_new_game();
}

void GameControl::new_game_as(bool user_plays_white) {
  game_.shown_ply = 0;
  show_user_side(user_plays_white);
  game_.shown_sign = CheckSign::kNone;
  window_->show_move_status("none");
  new_game();
  if (!user_plays_white) move_now();  // the engine plays White's first move
}

void GameControl::show_last_move(const std::string& move_text) {
  game_.shown_sign = check_sign_of(move_text);
  window_->show_last_move(move_text);
}

void GameControl::show_user_side(bool user_plays_white) {
  // flip_board() is not told a side, so it may be called only when the side really changes.
  if (game_.user_plays_white == user_plays_white) return;
  game_.user_plays_white = user_plays_white;
  window_->flip_board();
}

void GameControl::end_game(const std::string& message) {
  game_.over = true;
  play_hooks_->game_ended();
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
    show_last_move(last_move + "#");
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
  if (engine_.take_stale_position()) send_position(game_.position);
  sync_engine_clock();
  engine_.go();
  show_engine_thinking();
}

void GameControl::start_engine_new_game() {
  stop_thinking_engine();
  engine_.start_new_game();
  const int level = stored_level();
  if (level >= 0) {
    set_level(level);
  } else {
    // An unreadable stored level keeps the strength the engine had.
    engine_.send_strength();
  }
}

void GameControl::stop_thinking() {
  if (engine_.stop()) show_commands();
}

void GameControl::stop_engine_for_new_position() {
  stop_thinking_engine();
  engine_.mark_position_stale();
}

void GameControl::send_position(const BoardPosition& shown) {
  const BoardPosition position = shown;  // shown may be the game's own position
  stop_thinking_engine();
  engine_.tell_position(setboard_line(game_, position), position.black_to_move(), game_.shown_ply);
}

void GameControl::show_engine_thinking() {
  show_commands();
  window_->show_thinking_indicator(true);
}

void GameControl::show_engine_idle() {
  engine_.commands_back();
  window_->show_thinking_indicator(false);
  show_commands();
  engine_.send_pending_ponder_choice();
}

}  // namespace corvane::game
