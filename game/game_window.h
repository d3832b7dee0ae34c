// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the window around it. The game is plain C++;
// the main window implements this with the real widgets, and tests with a
// recording stand-in.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"
#include "game/command_state.h"
#include "game/game_sound.h"

namespace corvane::game {

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  // Start-up steps of the main window.
  virtual void
  prepare_main_window() = 0;  // hide the help panel and "Stop thinking"; note the frame size
  virtual void hide_ponder_item() = 0;
  virtual void show_user_turn_marker() = 0;  // the user's marker shown, the computer's hidden
  virtual void initialize_game() = 0;        // runs initialize_program (game/startup.h)
  virtual void initialize_board_view() = 0;  // geometry, buffers, board picture, saved zoom, pieces
  virtual void show_main_window() = 0;

  // Message pump.
  virtual void process_pending_messages() = 0;
  // Blocks until at least one window message has arrived (it may be handled
  // before this returns); returns at once when one is already waiting.
  virtual void wait_for_message() = 0;

  // The commands that may be chosen now: the window offers their menu
  // entries and toolbar buttons and no others.
  virtual void show_commands(const CommandState& commands) = 0;

  // The strength level (0..9) ticked alone; none for another value.
  virtual void show_level(int level) = 0;
  // Says that the engine thinks on its move, with the time since it began,
  // until called with false.
  virtual void show_thinking_indicator(bool thinking) = 0;

  // The board view.
  virtual void redraw_board() = 0;
  virtual void animate_move(const BoardPosition& before, const MoveRec& move, bool keep_marks) = 0;
  virtual void flip_board() = 0;
  virtual void show_move_status(const std::string& text) = 0;
  virtual void show_last_move(const std::string& text) = 0;
  // Marks the hint's origin and destination until the next move or change
  // of the position (anything the status line then shows).
  virtual void show_hint(const MoveRec& move) = 0;
  // The board's own marks: drops the selection and the last-move mark, and
  // any drag too when end_drag.
  virtual void clear_board_marks(bool end_drag) = 0;
  // Marks the engine's move, already applied to the game's position and
  // made by Black when mover_is_black: the last-move mark on its
  // destination, and its origin selected unless the user's selection still
  // frames one of the user's pieces.
  virtual void mark_engine_move(const MoveRec& move, bool mover_is_black) = 0;

  // The piece kind (knight 2 .. queen 5) the next pawn promotes to, after
  // a promotion set it back to the queen.
  virtual void show_promotion_piece(uint8_t piece) = 0;

  // A message in the program's own box, titled "Corvane Chess", with the
  // exclamation icon and one OK button; returns when the user has closed it.
  virtual void show_message(const std::string& text) = 0;

  // Plays the sound without waiting for it; the window may stay silent.
  virtual void play_sound(GameSound sound) = 0;
};

// A window that does nothing: it stands in until the real window is set, so
// that the game never calls through a null pointer, and tests derive from it
// to override only what they watch.
class SilentWindow : public GameWindow {
 public:
  void prepare_main_window() override {}
  void hide_ponder_item() override {}
  void show_user_turn_marker() override {}
  void initialize_game() override {}
  void initialize_board_view() override {}
  void show_main_window() override {}
  void process_pending_messages() override {}
  void wait_for_message() override {}
  void show_commands(const CommandState&) override {}
  void show_level(int) override {}
  void show_thinking_indicator(bool) override {}
  void redraw_board() override {}
  void animate_move(const BoardPosition&, const MoveRec&, bool) override {}
  void flip_board() override {}
  void show_move_status(const std::string&) override {}
  void show_last_move(const std::string&) override {}
  void show_hint(const MoveRec&) override {}
  void clear_board_marks(bool) override {}
  void mark_engine_move(const MoveRec&, bool) override {}
  void show_promotion_piece(uint8_t) override {}
  void show_message(const std::string&) override {}
  void play_sound(GameSound) override {}
};

}  // namespace corvane::game
