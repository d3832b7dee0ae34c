// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/window_bridge.h"

#include <QAction>
#include <QMenu>
#include <exception>

#include "board_view/board_view.h"
#include "dialogs/message_box.h"
#include "game/game_control.h"
#include "game/startup.h"
#include "main_window/coach_panel.h"
#include "main_window/game_sounds.h"
#include "main_window/main_window.h"
#include "main_window/move_list_window.h"
#include "main_window/thinking_label.h"
#include "main_window/toolbar_button.h"
#include "platform/message_pump.h"
#include "platform/program_title.h"

namespace corvane::main_window {

WindowBridge::WindowBridge(MainWindow& window) : window_(window) {}
WindowBridge::~WindowBridge() = default;

void WindowBridge::prepare_main_window() { window_.prepare_for_start(); }
// The Ponder entry stays offered: pondering costs a full core while the
// user thinks, and the user may want that core back.
void WindowBridge::hide_ponder_item() {}

void WindowBridge::show_user_turn_marker() {
  window_.user_turn_marker()->show();
  window_.computer_turn_marker()->hide();
}

void WindowBridge::initialize_game() { game::initialize_program(window_.control()); }

void WindowBridge::initialize_board_view() {
  window_.board_view()->initialize();
  window_.restore_saved_zoom();
  window_.restore_saved_legal_move_dots();
}
void WindowBridge::show_main_window() {
  window_.show();
  window_.open_file_named_at_start();
}

void WindowBridge::process_pending_messages() { platform::process_pending_messages(); }
void WindowBridge::wait_for_message() { platform::wait_for_message(); }

void WindowBridge::show_commands(const game::CommandState& commands) {
  window_.show_commands(commands);
}

void WindowBridge::show_level(int level) { window_.show_level(level); }

void WindowBridge::show_thinking_indicator(bool thinking) {
  window_.move_list_window()->thinking_label()->show_thinking(thinking);
}

// The move list is redrawn with the board: every change of the record or
// of the shown position ends in a redraw or a new last move.
void WindowBridge::redraw_board() {
  window_.board_view()->redraw();
  window_.move_list_window()->follow_game();
  window_.coach_panel()->follow_game();
}
void WindowBridge::animate_move(const BoardPosition& before, const MoveRec& move, bool keep_marks) {
  window_.board_view()->animate_move(before, move, keep_marks);
}
void WindowBridge::flip_board() { window_.board_view()->flip(); }
// Every move and every change of the position shows on the status line; a
// hint goes with the position it was for.
void WindowBridge::show_move_status(const std::string& text) {
  window_.board_view()->clear_hint();
  window_.board_view()->status_line().show_move(text);
}
void WindowBridge::show_last_move(const std::string& text) {
  window_.board_view()->clear_hint();
  window_.board_view()->status_line().show_last_move(text);
  window_.move_list_window()->follow_game();
}
void WindowBridge::show_hint(const MoveRec& move) {
  window_.board_view()->show_hint(move);
  window_.board_view()->redraw();
}

void WindowBridge::clear_board_marks(bool end_drag) { window_.board_view()->clear_marks(end_drag); }
void WindowBridge::mark_engine_move(const MoveRec& move, bool mover_is_black) {
  window_.board_view()->mark_engine_move(move, mover_is_black);
}

void WindowBridge::show_promotion_piece(uint8_t piece) { window_.choose_promotion(piece); }

void WindowBridge::play_sound(game::GameSound sound) { window_.sounds()->play(sound); }

void WindowBridge::show_message(const std::string& text) {
  if (!message_box_) message_box_ = std::make_unique<dialogs::MessageBox>(&window_);
  try {
    constexpr bool kIconOfItsKind = false;  // no picture of the program's own
    constexpr dialogs::Colour kBlackText = 0;
    message_box_->show_message(QString::fromStdString(text), platform::kProgramTitle,
                               dialogs::kOkButton, dialogs::kExclamationIcon, kIconOfItsKind,
                               nullptr, kBlackText);
  } catch (const std::exception&) {
    // A box that cannot be shown is skipped, like any failing step.
  }
}

}  // namespace corvane::main_window
