// What the game core asks of the window around it. The core is plain C++;
// the main window implements this with the real widgets, and tests with a
// recording stand-in.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  // Start-up steps of the main window and the hidden control panel.
  virtual void PrepareMainWindow() = 0;  // hide the help panel and poke(5); note the frame size
  virtual void HidePonderItem() = 0;
  virtual void ShowUserTurnMarker() = 0;   // Picture4(0) shown, Picture4(1) hidden
  virtual void LoadControlPanel() = 0;     // runs initialize_program
  virtual void InitializeBoardView() = 0;  // geometry, buffers, board picture, saved zoom, pieces
  virtual void ShowMainWindow() = 0;

  // Message pump.
  virtual void ProcessPendingMessages() = 0;
  // Blocks until at least one window message has arrived (it may be handled
  // before this returns); returns at once when one is already waiting.
  virtual void WaitForMessage() = 0;

  // The Moves menu items SubMovesMenu(0..6) and the toolbar images poke(0..5).
  virtual void SetMovesMenuEnabled(int index, bool enabled) = 0;
  virtual bool MovesMenuEnabled(int index) const = 0;
  virtual void SetToolbarImageVisible(int index, bool visible) = 0;

  // The strength items cs(0..9) and the hidden "Ponder" item pnd.
  virtual void SetLevelChecked(int index, bool checked) = 0;
  virtual bool PonderChecked() const = 0;

  // The board view.
  virtual void RedrawBoard() = 0;
  virtual void AnimateMove(const BoardPosition& before, const MoveRec& move, Truth keepMarks) = 0;
  virtual void FlipBoard() = 0;
  virtual void ShowMoveStatus(const std::string& text) = 0;
  virtual void ShowLastMove(const std::string& text) = 0;
  // Marks the hint's origin and destination until the next move or change
  // of the position (anything the status line then shows).
  virtual void show_hint(const MoveRec& move) = 0;

  // A message in the program's own box, titled "Corvane Chess", with the
  // exclamation icon and one OK button; returns when the user has closed it.
  virtual void ShowMessage(const std::string& text) = 0;
};

// A window that does nothing: it stands in until the real window is set, so
// that the core never calls through a null pointer, and tests derive from it
// to override only what they watch.
class SilentWindow : public GameWindow {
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
  bool PonderChecked() const override { return true; }
  void RedrawBoard() override {}
  void AnimateMove(const BoardPosition&, const MoveRec&, Truth) override {}
  void FlipBoard() override {}
  void ShowMoveStatus(const std::string&) override {}
  void ShowLastMove(const std::string&) override {}
  void show_hint(const MoveRec&) override {}
  void ShowMessage(const std::string&) override {}
};

// The window the core talks to; set once at start-up (or by a test).
GameWindow& Window();
void SetGameWindow(GameWindow* window);
