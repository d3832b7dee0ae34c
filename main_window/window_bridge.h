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

class WindowBridge : public GameWindow {
 public:
  explicit WindowBridge(MainWindow& window);
  ~WindowBridge() override;

  void PrepareMainWindow() override;
  void HidePonderItem() override;
  void ShowUserTurnMarker() override;
  void LoadControlPanel() override;
  void InitializeBoardView() override;
  void ShowMainWindow() override;

  void ProcessPendingMessages() override;
  void WaitForMessage() override;

  // index: the Moves menu's entries in menu order, the separator included.
  void SetMovesMenuEnabled(int index, bool enabled) override;
  bool MovesMenuEnabled(int index) const override;
  void SetToolbarImageVisible(int index, bool visible) override;

  void SetLevelChecked(int index, bool checked) override;
  bool PonderChecked() const override;

  void RedrawBoard() override;
  void AnimateMove(const BoardPosition& before, const MoveRec& move, Truth keepMarks) override;
  void FlipBoard() override;
  void ShowMoveStatus(const std::string& text) override;
  void ShowLastMove(const std::string& text) override;
  void show_hint(const MoveRec& move) override;

  // The program's skinned message box, kept above the main window; returns
  // when it is closed.
  void ShowMessage(const std::string& text) override;

 private:
  MainWindow& window_;
  std::unique_ptr<dialogs::MessageBox> message_box_;  // created on first use
};

}  // namespace corvane::main_window
