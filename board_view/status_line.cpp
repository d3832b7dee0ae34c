#include "board_view/status_line.h"

#include <QLabel>
#include <array>

#include "board_view/board_canvas.h"
#include "core/game_state.h"

namespace {

// What the line and the markers show, kept for a window without them.
QString shownText = "Welcome";
std::array<bool, 2> markerShown{true, false};

void SetMarker(int index, bool shown) {
  markerShown[index] = shown;
  if (QWidget* marker = BoardWindow().Picture4[index]) marker->setVisible(shown);
}

}  // namespace

void ShowMoveStatus(const std::string& text) {
  // 1.
  shownText = "Move: " + QString::fromStdString(text);
  if (QLabel* line = BoardWindow().mdis) line->setText(shownText);
  // 2.
  if (!text.empty() && text.back() == '#') {
    SetMarker(0, false);
    SetMarker(1, false);
    return;
  }
  // 3-4. The user is to move after an even number of half-moves when
  // playing White, after an odd number when playing Black.
  const int userParity = IsTrue(Game.UserPlaysWhite) ? 0 : 1;
  const bool userToMove = Game.PlyIndex % 2 == userParity;
  SetMarker(userToMove ? 1 : 0, false);
  SetMarker(userToMove ? 0 : 1, true);
}

void ShowLastMove(const std::string& text) { ShowMoveStatus(text.empty() ? "none" : text); }

QString StatusLineText() {
  if (QLabel* line = BoardWindow().mdis) return line->text();
  return shownText;
}

bool TurnMarkerShown(int index) {
  if (index < 0 || index > 1) return false;
  if (QWidget* marker = BoardWindow().Picture4[index]) return !marker->isHidden();
  return markerShown[index];
}
