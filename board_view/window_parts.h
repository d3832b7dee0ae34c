// The main window's pieces that the board view places, shows and reads:
// the main window builds them and hands them over once, before start-up.
#pragma once

#include <array>

class QAction;
class QLabel;
class QMainWindow;
class QWidget;

struct BoardWindowParts {
  QMainWindow* window = nullptr;      // FrmBoard, resized by the zoom
  QWidget* client = nullptr;          // its client area; client pixels are counted from here
  std::array<QAction*, 8> vw{};       // the Zoom items
  QWidget* Picture2 = nullptr;        // toolbar strip
  std::array<QWidget*, 6> poke{};     // toolbar images, inside Picture2
  QWidget* Picture1 = nullptr;        // information panel
  QLabel* mdis = nullptr;             // status line
  std::array<QWidget*, 2> Picture4{};  // turn markers: 0 user to move, 1 computer to move
};
