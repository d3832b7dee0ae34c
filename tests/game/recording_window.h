// A stand-in for the main window that records what the game core asks of it
// and keeps the menu and toolbar states, with hooks through which a test
// acts as the user while the core processes window messages.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/game_window.h"

class RecordingWindow final : public GameWindow {
 public:
  RecordingWindow() { SetGameWindow(this); }
  ~RecordingWindow() override { SetGameWindow(nullptr); }

  // Calls in order, e.g. "RedrawBoard", "ShowLastMove e4", "ShowMessage Checkmate!".
  // Message processing and the menu and toolbar states are not logged.
  std::vector<std::string> calls;
  std::array<bool, 7> movesMenuEnabled{};     // SubMovesMenu(0..6)
  std::array<bool, 6> toolbarImageVisible{};  // poke(0..5)
  std::array<bool, 10> levelChecked{};        // cs(0..9)
  bool ponderChecked = true;
  std::string statusText;

  // Run inside the matching calls, as the user's actions would be.
  std::function<void()> onProcessMessages;
  std::function<void()> onAnimate;
  std::function<void()> onShowMainWindow;
  std::function<void(const std::string&)> onShowMessage;

  // How often a call whose name starts with prefix was made.
  int Count(const std::string& prefix) const;
  bool OnlyStopThinkingOffered() const;
  bool NavigationOffered() const;  // items 0..5 and images 0..4, not "Stop thinking"

  void PrepareMainWindow() override { calls.push_back("PrepareMainWindow"); }
  void HidePonderItem() override { calls.push_back("HidePonderItem"); }
  void ShowUserTurnMarker() override { calls.push_back("ShowUserTurnMarker"); }
  void LoadControlPanel() override;  // runs Intialize_Program, as the real panel's load handler
  void InitializeBoardView() override { calls.push_back("InitializeBoardView"); }
  void ShowMainWindow() override;
  void ProcessPendingMessages() override;
  void WaitForMessage() override { ProcessPendingMessages(); }
  void SetMovesMenuEnabled(int index, bool enabled) override;
  bool MovesMenuEnabled(int index) const override;
  void SetToolbarImageVisible(int index, bool visible) override;
  void SetLevelChecked(int index, bool checked) override;
  bool PonderChecked() const override { return ponderChecked; }
  void RedrawBoard() override { calls.push_back("RedrawBoard"); }
  void AnimateMove(const BoardPosition& before, const MoveRec& move, Truth keepMarks) override;
  void FlipBoard() override { calls.push_back("FlipBoard"); }
  void ShowMoveStatus(const std::string& text) override;
  void ShowLastMove(const std::string& text) override;
  void show_hint(const MoveRec& move) override;
  void ShowMessage(const std::string& text) override;
};
