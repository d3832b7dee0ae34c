// The commands of the Game and Moves menus, the toolbar images, "Help", the
// information panel's "OK" and "HomePage", and closing the window.
#include <QAction>
#include <QCloseEvent>
#include <array>
#include <cstdlib>

#include "board_view/board_view.h"
#include "core/game_control.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "core/navigation.h"
#include "main_window/file_name_dialog.h"
#include "main_window/frm_board.h"
#include "main_window/toolbar_image.h"
#include "notation/game_file.h"
#include "platform/open_url.h"

namespace {

// The MoveTAB command of each Moves menu entry; the separator (4) has none.
constexpr std::array<int16_t, 7> kMoveCommandOfEntry = {2, 3, 1, 4, 0, 5, 6};
// The Moves menu entry of each toolbar image.
constexpr std::array<int16_t, 6> kEntryOfToolbarImage = {2, 0, 1, 3, 5, 6};

void StartNewGame(bool userPlaysWhite) {
  Game.PlyIndex = 0;
  if (IsTrue(Game.UserPlaysWhite) != userPlaysWhite) {
    Game.UserPlaysWhite = ToTruth(userPlaysWhite);
    Window().FlipBoard();
  }
  Window().ShowMoveStatus("none");
  NewGame(0, "");
}

}  // namespace

void FrmBoard::SubFileMenu_Click(int16_t Index) {
  switch (Index) {
    case 0:
      StartNewGame(true);
      break;
    case 1:
      StartNewGame(false);
      ComputerMove();  // the engine plays White's first move
      break;
    case 3:
      SaveGame();
      break;
    case 4:
      LoadGame();
      break;
    default:
      break;
  }
}

void FrmBoard::SubMovesMenu_Click(int16_t Index) {
  if (Index < 0 || Index >= static_cast<int16_t>(SubMovesMenu.size())) return;
  for (QAction* entry : SubMovesMenu) entry->setChecked(false);
  SubMovesMenu[Index]->setChecked(true);
  // A step through the game ends a drag: the dragged piece and the drag's
  // copy of the board belong to the position left behind.
  const int16_t command = kMoveCommandOfEntry[Index];
  if (command >= 1 && command <= 4 && Game.pieceMov != 0)
    board_view->mouse_input().cancel_selection();
  MoveTAB(command, kFalse);
}

void FrmBoard::poke_Click(int16_t Index) {
  if (Index < 0 || Index >= static_cast<int16_t>(kEntryOfToolbarImage.size())) return;
  SubMovesMenu_Click(kEntryOfToolbarImage[Index]);
}

void FrmBoard::hlp_Click() {
  Picture1->show();
  Picture1->raise();
}

void FrmBoard::ctrl_SkinableButton1_Click() { Picture1->hide(); }

// The address is chosen when the program is built (CORVANE_HOME_PAGE); a page
// that cannot be opened shows nothing.
void FrmBoard::hpg_Click() { corvane::platform::open_url(CORVANE_HOME_PAGE); }

void FrmBoard::Form_QueryUnload() {
  // Every setting is stored the moment it is chosen, so nothing is left to
  // write; the engine thread is not waited for.
  std::_Exit(0);
}

void FrmBoard::closeEvent(QCloseEvent* event) {
  event->accept();
  Form_QueryUnload();
}

void FrmBoard::SaveGame() {
  ::SaveGame(
      [this](int16_t mode, const std::string& title) { return AskFileName(mode, title, this); });
}

void FrmBoard::LoadGame() {
  ::LoadGame(
      [this](int16_t mode, const std::string& title) { return AskFileName(mode, title, this); });
}
