/*
 * Gives the core a single access point to the window: Window() can return a reference at any time
 * because current is never null.
 */
#include "core/game_window.h"

namespace {

// Stands in until the real window is set, so that the core never calls
// through a null pointer.
class NoWindow final : public GameWindow {
 public:
  void PrepareMainWindow() override {}
  void HidePonderItem() override {}
  void ShowUserTurnMarker() override {}
  void LoadControlPanel() override {}
  void InitializeBoardView() override {}
  void ShowMainWindow() override {}
  void ProcessPendingMessages() override {}
  void WaitForMessage() override {}
  void SetMovesMenuEnabled(int, bool) override {}
  bool MovesMenuEnabled(int) const override { return false; }
  void SetToolbarImageVisible(int, bool) override {}
  void SetLevelChecked(int, bool) override {}
  // Until a real window is set, pondering reads as switched on.
  bool PonderChecked() const override { return true; }
  void RedrawBoard() override {}
  void AnimateMove(const BoardPosition&, const MoveRec&, Truth) override {}
  void FlipBoard() override {}
  void ShowMoveStatus(const std::string&) override {}
  void ShowLastMove(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
};

NoWindow noWindow;
// Not owned: a window has to stay alive for as long as it is set here, and SetGameWindow(nullptr)
// switches back to noWindow before it goes.
GameWindow* current = &noWindow;

}  // namespace

GameWindow& Window() { return *current; }
void SetGameWindow(GameWindow* window) { current = window ? window : &noWindow; }
