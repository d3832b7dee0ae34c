// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the main window that records what the game core asks of it
// and keeps the menu and toolbar states, with hooks through which a test
// acts as the user while the core processes window messages.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/game_control.h"

class RecordingWindow final : public corvane::game::GameWindow {
 public:
  // control: the game whose initialize_program (game/startup.h) initialize_game runs.
  explicit RecordingWindow(corvane::game::GameControl& control) : control_(control) {}

  // Calls in order, e.g. "redraw_board", "show_last_move e4", "show_message Checkmate!".
  // Message processing and the menu and toolbar states are not logged.
  std::vector<std::string> calls;
  corvane::game::CommandState commands;  // offered last
  std::array<bool, 10> level_checked{};  // the strength levels 0..9
  bool thinking_shown = false;
  std::string status_text;
  // The board's marks asked for, in order: "clear", "clear and end drag",
  // "engine e7e5 black".
  std::vector<std::string> marks;
  // The sounds asked for, in order.
  std::vector<corvane::game::GameSound> sounds;

  // Run inside the matching calls, as the user's actions would be.
  std::function<void()> on_process_messages;
  std::function<void()> on_animate;
  std::function<void()> on_show_main_window;
  std::function<void(const std::string&)> on_show_message;

  // How often a call whose name starts with prefix was made.
  int count(const std::string& prefix) const;
  bool only_stop_thinking_offered() const;
  // The steps through the game, "Move now" and the hint, not "Stop thinking".
  bool navigation_offered() const;

  void prepare_main_window() override { calls.push_back("prepare_main_window"); }
  void hide_ponder_item() override { calls.push_back("hide_ponder_item"); }
  void show_user_turn_marker() override { calls.push_back("show_user_turn_marker"); }
  void initialize_game() override;  // runs initialize_program, as the real window does
  void initialize_board_view() override { calls.push_back("initialize_board_view"); }
  void show_main_window() override;
  void process_pending_messages() override;
  void wait_for_message() override { process_pending_messages(); }
  void show_commands(const corvane::game::CommandState& offered) override { commands = offered; }
  void show_level(int level) override;
  void show_thinking_indicator(bool thinking) override { thinking_shown = thinking; }
  void redraw_board() override { calls.push_back("redraw_board"); }
  void animate_move(const BoardPosition& before, const MoveRec& move, bool keep_marks) override;
  void flip_board() override { calls.push_back("flip_board"); }
  void show_move_status(const std::string& text) override;
  void show_last_move(const std::string& text) override;
  void show_hint(const MoveRec& move) override;
  void clear_board_marks(bool end_drag) override;
  void mark_engine_move(const MoveRec& move, bool mover_is_black) override;
  void show_promotion_piece(uint8_t piece) override {
    calls.push_back("show_promotion_piece " + std::to_string(piece));
  }
  void show_message(const std::string& text) override;
  void play_sound(corvane::game::GameSound sound) override { sounds.push_back(sound); }

 private:
  corvane::game::GameControl& control_;
};
