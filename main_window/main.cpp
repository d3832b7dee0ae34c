// Corvane Chess: one window, one game against the engine library.
#include <QApplication>

#include "core/engine_bridge.h"
#include "core/game_window.h"
#include "dialogs/message_box.h"
#include "main_window/frm_board.h"
#include "main_window/window_bridge.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setDesktopFileName("corvane-chess");
  FrmBoard frmBoard;
  WindowBridge bridge(frmBoard);
  SetGameWindow(&bridge);
  corvane::dialogs::MessageBox::set_owner_window(&frmBoard);

  // With the engine library present the program lives inside the engine's
  // callbacks from here on and this call does not return.
  StartProgram();
  return app.exec();
}
