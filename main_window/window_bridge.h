// SPDX-License-Identifier: GPL-3.0-or-later
// The real window behind the game's GameWindow: menu and toolbar states go
// to the main window's actions and buttons, board calls to its board view,
// messages to the program's message box and the pump to the platform's.
#pragma once

#include <memory>

#include "game/game_window.h"

namespace corvane::dialogs {
class MessageBox;
}

namespace corvane::main_window {

class MainWindow;

class WindowBridge : public game::GameWindow {
 public:
  explicit WindowBridge(MainWindow& window);
  ~WindowBridge() override;

  void prepare_main_window() override;
  void hide_ponder_item() override;
  void show_user_turn_marker() override;
  void initialize_game() override;
  void initialize_board_view() override;
  void show_main_window() override;

  void process_pending_messages() override;
  void wait_for_message() override;

  void show_commands(const game::CommandState& commands) override;
  void show_level(int level) override;
  // In the move list window, under the moves.
  void show_thinking_indicator(bool thinking) override;

  void redraw_board() override;
  void animate_move(const BoardPosition& before, const MoveRec& move, bool keep_marks) override;
  void flip_board() override;
  void show_move_status(const std::string& text) override;
  void show_last_move(const std::string& text) override;
  void show_hint(const MoveRec& move) override;
  void clear_board_marks(bool end_drag) override;
  void mark_engine_move(const MoveRec& move, bool mover_is_black) override;
  void show_promotion_piece(uint8_t piece) override;

  // The program's skinned message box, kept above the main window; returns
  // when it is closed.
  void show_message(const std::string& text) override;
  void play_sound(game::GameSound sound) override;

 private:
  MainWindow& window_;
  std::unique_ptr<dialogs::MessageBox> message_box_;  // created on first use
};

}  // namespace corvane::main_window
