#include "main_window/window_bridge.h"

#include <QAction>
#include <QMenu>
#include <exception>

#include "board_view/board_view.h"
#include "dialogs/message_box.h"
#include "game/game_control.h"
#include "main_window/main_window.h"
#include "main_window/move_list_window.h"
#include "main_window/toolbar_button.h"
#include "platform/message_pump.h"
#include "platform/program_title.h"

namespace corvane::main_window {

namespace {

template <typename List>
auto entry_at(const List& entries, int index) {
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : nullptr;
}

}  // namespace

WindowBridge::WindowBridge(MainWindow& window) : window_(window) {}
WindowBridge::~WindowBridge() = default;

void WindowBridge::PrepareMainWindow() { window_.prepare_for_start(); }
void WindowBridge::HidePonderItem() { window_.ponder_action()->setVisible(false); }

void WindowBridge::ShowUserTurnMarker() {
  window_.user_turn_marker()->show();
  window_.computer_turn_marker()->hide();
}

void WindowBridge::LoadControlPanel() { initialize_program(); }

void WindowBridge::InitializeBoardView() {
  window_.board_view()->initialize();
  window_.restore_saved_zoom();
  window_.restore_saved_legal_move_dots();
}
void WindowBridge::ShowMainWindow() { window_.show(); }

void WindowBridge::ProcessPendingMessages() { platform::process_pending_messages(); }
void WindowBridge::WaitForMessage() { platform::wait_for_message(); }

void WindowBridge::SetMovesMenuEnabled(int index, bool enabled) {
  QAction* entry = entry_at(window_.moves_menu()->actions(), index);
  if (!entry) return;
  entry->setEnabled(enabled);
  // The hint is offered when "Move now" is: whenever the engine is idle.
  if (entry == window_.move_now_action()) window_.hint_action()->setEnabled(enabled);
}

bool WindowBridge::MovesMenuEnabled(int index) const {
  const QAction* entry = entry_at(window_.moves_menu()->actions(), index);
  return entry && entry->isEnabled();
}

void WindowBridge::SetToolbarImageVisible(int index, bool visible) {
  if (ToolbarButton* button = entry_at(window_.toolbar_buttons(), index))
    button->setVisible(visible);
}

void WindowBridge::SetLevelChecked(int index, bool checked) {
  if (QAction* entry = entry_at(window_.level_actions(), index)) entry->setChecked(checked);
}

bool WindowBridge::PonderChecked() const { return window_.ponder_action()->isChecked(); }

// The move list is redrawn with the board: every change of the record or
// of the shown position ends in a redraw or a new last move.
void WindowBridge::RedrawBoard() {
  window_.board_view()->redraw();
  window_.move_list_window()->follow_game();
}
void WindowBridge::AnimateMove(const BoardPosition& before, const MoveRec& move, Truth keepMarks) {
  window_.board_view()->animate_move(before, move, IsTrue(keepMarks));
}
void WindowBridge::FlipBoard() { window_.board_view()->flip(); }
// Every move and every change of the position shows on the status line; a
// hint goes with the position it was for.
void WindowBridge::ShowMoveStatus(const std::string& text) {
  window_.board_view()->clear_hint();
  window_.board_view()->status_line().show_move(text);
}
void WindowBridge::ShowLastMove(const std::string& text) {
  window_.board_view()->clear_hint();
  window_.board_view()->status_line().show_last_move(text);
  window_.move_list_window()->follow_game();
}
void WindowBridge::show_hint(const MoveRec& move) {
  window_.board_view()->show_hint(move);
  window_.board_view()->redraw();
}

void WindowBridge::ShowMessage(const std::string& text) {
  if (!message_box_) message_box_ = std::make_unique<dialogs::MessageBox>(&window_);
  try {
    message_box_->show_message(QString::fromStdString(text), platform::kProgramTitle, 0, 2, false,
                               nullptr, 0);
  } catch (const std::exception&) {
    // A box that cannot be shown is skipped, like any failing step.
  }
}

}  // namespace corvane::main_window
