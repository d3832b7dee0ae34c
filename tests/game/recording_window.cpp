#include "tests/game/recording_window.h"

#include "game/game_control.h"

int RecordingWindow::Count(const std::string& prefix) const {
  int n = 0;
  for (const auto& call : calls) n += call.rfind(prefix, 0) == 0;
  return n;
}

bool RecordingWindow::OnlyStopThinkingOffered() const {
  for (int i = 0; i < 6; ++i)
    if (movesMenuEnabled[i] || toolbarImageVisible[i] != (i == 5)) return false;
  return movesMenuEnabled[6] && toolbarImageVisible[5];
}

bool RecordingWindow::NavigationOffered() const {
  for (int i = 0; i < 6; ++i)
    if (!movesMenuEnabled[i] || toolbarImageVisible[i] != (i < 5)) return false;
  return !movesMenuEnabled[6];
}

void RecordingWindow::LoadControlPanel() {
  calls.push_back("LoadControlPanel");
  initialize_program();
}

void RecordingWindow::ShowMainWindow() {
  calls.push_back("ShowMainWindow");
  if (onShowMainWindow) onShowMainWindow();
}

void RecordingWindow::ProcessPendingMessages() {
  if (onProcessMessages) onProcessMessages();
}

void RecordingWindow::SetMovesMenuEnabled(int index, bool enabled) {
  if (index >= 0 && index < 7) movesMenuEnabled[index] = enabled;
}

bool RecordingWindow::MovesMenuEnabled(int index) const {
  return index >= 0 && index < 7 && movesMenuEnabled[index];
}

void RecordingWindow::SetToolbarImageVisible(int index, bool visible) {
  if (index >= 0 && index < 6) toolbarImageVisible[index] = visible;
}

void RecordingWindow::SetLevelChecked(int index, bool checked) {
  if (index >= 0 && index < 10) levelChecked[index] = checked;
}

void RecordingWindow::AnimateMove(const BoardPosition&, const MoveRec&, Truth keepMarks) {
  calls.push_back(std::string("AnimateMove ") + (IsTrue(keepMarks) ? "keep" : "mark"));
  if (onAnimate) onAnimate();
}

void RecordingWindow::ShowMoveStatus(const std::string& text) {
  calls.push_back("ShowMoveStatus " + text);
  statusText = "Move: " + text;
}

void RecordingWindow::ShowLastMove(const std::string& text) {
  calls.push_back("ShowLastMove " + text);
  statusText = "Move: " + (text.empty() ? std::string("none") : text);
}

void RecordingWindow::show_hint(const MoveRec& move) {
  const auto square = [](int x, int y) {
    return std::string{char('a' + x - 1), char('0' + 9 - y)};
  };
  calls.push_back("show_hint " + square(move.fromX, move.fromY) + square(move.toX, move.toY));
}

void RecordingWindow::ShowMessage(const std::string& text) {
  calls.push_back("ShowMessage " + text);
  if (onShowMessage) onShowMessage(text);
}
