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
  // control: the game whose initialize_program initialize_game runs.
  explicit RecordingWindow(corvane::game::GameControl& control) : control_(control) {}

  // Calls in order, e.g. "redraw_board", "show_last_move e4", "show_message Checkmate!".
  // Message processing and the menu and toolbar states are not logged.
  std::vector<std::string> calls;
  std::array<bool, 7> movesMenuEnabled{};     // SubMovesMenu(0..6)
  std::array<bool, 6> toolbarImageVisible{};  // poke(0..5)
  std::array<bool, 10> levelChecked{};        // cs(0..9)
  bool ponderChecked = true;
  bool thinkingShown = false;
  std::string statusText;
  // The board's marks asked for, in order: "clear", "clear and end drag",
  // "engine e7e5 black".
  std::vector<std::string> marks;
  // The sounds asked for, in order.
  std::vector<corvane::game::GameSound> sounds;

  // Run inside the matching calls, as the user's actions would be.
  std::function<void()> onProcessMessages;
  std::function<void()> onAnimate;
  std::function<void()> onShowMainWindow;
  std::function<void(const std::string&)> onShowMessage;

  // How often a call whose name starts with prefix was made.
  int Count(const std::string& prefix) const;
  bool OnlyStopThinkingOffered() const;
  bool NavigationOffered() const;  // items 0..5 and images 0..4, not "Stop thinking"

  void prepare_main_window() override { calls.push_back("prepare_main_window"); }
  void hide_ponder_item() override { calls.push_back("hide_ponder_item"); }
  void show_user_turn_marker() override { calls.push_back("show_user_turn_marker"); }
  void initialize_game() override;  // runs initialize_program, as the real window does
  void initialize_board_view() override { calls.push_back("initialize_board_view"); }
  void show_main_window() override;
  void process_pending_messages() override;
  void wait_for_message() override { process_pending_messages(); }
  void set_moves_entry_enabled(int index, bool enabled) override;
  bool moves_entry_enabled(int index) const override;
  void set_toolbar_button_visible(int index, bool visible) override;
  void set_level_checked(int index, bool checked) override;
  bool ponder_checked() const override { return ponderChecked; }
  void show_thinking_indicator(bool thinking) override { thinkingShown = thinking; }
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
