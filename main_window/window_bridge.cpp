#include "main_window/window_bridge.h"

#include <QAction>
#include <exception>

#include "board_view/board_view.h"
#include "core/game_control.h"
#include "dialogs/message_box.h"
#include "main_window/frm_board.h"
#include "main_window/toolbar_image.h"
#include "platform/message_pump.h"
#include "platform/program_title.h"

namespace {

template <typename Array>
auto* Entry(const Array& entries, int index) {
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : nullptr;
}

}  // namespace

WindowBridge::WindowBridge(FrmBoard& window) : window_(window) {}
WindowBridge::~WindowBridge() = default;

void WindowBridge::PrepareMainWindow() { window_.PrepareMainWindow(); }
void WindowBridge::HidePonderItem() { window_.pnd->setVisible(false); }

void WindowBridge::ShowUserTurnMarker() {
  window_.Picture4[0]->show();
  window_.Picture4[1]->hide();
}

void WindowBridge::LoadControlPanel() { Intialize_Program(); }

void WindowBridge::InitializeBoardView() {
  window_.board_view->initialize();
  window_.restore_saved_zoom();
}
void WindowBridge::ShowMainWindow() { window_.show(); }

void WindowBridge::ProcessPendingMessages() { corvane::platform::process_pending_messages(); }
void WindowBridge::WaitForMessage() { corvane::platform::wait_for_message(); }

void WindowBridge::SetMovesMenuEnabled(int index, bool enabled) {
  if (QAction* entry = Entry(window_.SubMovesMenu, index)) entry->setEnabled(enabled);
}

bool WindowBridge::MovesMenuEnabled(int index) const {
  const QAction* entry = Entry(window_.SubMovesMenu, index);
  return entry && entry->isEnabled();
}

void WindowBridge::SetToolbarImageVisible(int index, bool visible) {
  if (ToolbarImage* image = Entry(window_.poke, index)) image->setVisible(visible);
}

void WindowBridge::SetLevelChecked(int index, bool checked) {
  if (QAction* entry = Entry(window_.cs, index)) entry->setChecked(checked);
}

bool WindowBridge::PonderChecked() const { return window_.pnd->isChecked(); }

void WindowBridge::RedrawBoard() { window_.board_view->redraw(); }
void WindowBridge::AnimateMove(const BoardPosition& before, const MoveRec& move, Truth keepMarks) {
  window_.board_view->animate_move(before, move, IsTrue(keepMarks));
}
void WindowBridge::FlipBoard() { window_.board_view->flip(); }
void WindowBridge::ShowMoveStatus(const std::string& text) {
  window_.board_view->status_line().show_move(text);
}
void WindowBridge::ShowLastMove(const std::string& text) {
  window_.board_view->status_line().show_last_move(text);
}

void WindowBridge::ShowMessage(const std::string& text) {
  if (!messageBox_) messageBox_ = std::make_unique<corvane::dialogs::MessageBox>();
  try {
    messageBox_->show_message(QString::fromStdString(text), corvane::platform::kProgramTitle, 0, 2,
                              false, nullptr, 0);
  } catch (const std::exception&) {
    // A box that cannot be shown is skipped, like any failing step.
  }
}
