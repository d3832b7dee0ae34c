// FrmBoard, the program's one visible window: the board drawn by the board
// view, the information panel with the welcome text, the toolbar strip with
// its six images, the two turn markers, the status line, and the menu bar
// Game, Moves, Options, Help, HomePage. The parts and menu entries carry
// their design names; numbered groups are arrays indexed as designed, the
// separators included.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class ToolbarImage;
namespace corvane::board_view {
class BoardView;
}
namespace corvane::dialogs {
class SkinnedButton;
}

class FrmBoard : public QMainWindow {
 public:
  FrmBoard();

  // --- Window parts -------------------------------------------------------
  QWidget* client = nullptr;    // the client area; the board image fills it from (0, 0)
  QWidget* Picture1 = nullptr;  // information panel, 273 x 273
  QLabel* Label1 = nullptr;     // its welcome text
  corvane::dialogs::SkinnedButton* ctrl_SkinableButton1 = nullptr;  // its "OK" button
  QWidget* Picture2 = nullptr;                          // toolbar strip
  std::array<ToolbarImage*, 6> poke{};
  std::array<QWidget*, 2> Picture4{};  // turn markers: 0 user to move, 1 computer to move
  QLabel* mdis = nullptr;              // status line
  corvane::board_view::BoardView* board_view = nullptr;  // at the client origin, beneath the rest

  // --- Menu tree ----------------------------------------------------------
  QMenu* FileMenu = nullptr;
  std::array<QAction*, 5> SubFileMenu{};  // 2 is a separator
  QMenu* MovesMenu = nullptr;
  std::array<QAction*, 7> SubMovesMenu{};  // 4 is a separator
  QMenu* ededeeede = nullptr;              // "Options"
  QMenu* vwewe3ee3 = nullptr;              // "Zoom"
  std::array<QAction*, 8> vw{};
  QMenu* cs3e3e = nullptr;  // "Computer strength"
  std::array<QAction*, 10> cs{};
  QAction* pnd = nullptr;
  QMenu* edeeded = nullptr;  // "Promote next pawn to"
  std::array<QAction*, 4> pprom{};
  QAction* hlp = nullptr;
  QAction* hpg = nullptr;

  // The frame of the window, measured when start-up prepares it: the client
  // width and height it had, and the extra width and height of its frame,
  // title bar and menu bar. The zoom sizes the window from them.
  int frame_extra_width = 0, frame_extra_height = 0;
  int client_width = 361, client_height = 362;

  // First start-up step: hides the information panel and the "Stop
  // thinking" image and records the frame size the zoom works from.
  void PrepareMainWindow();

  // --- Commands -------------------------------------------------------------
  void SubFileMenu_Click(int16_t Index);
  void SubMovesMenu_Click(int16_t Index);
  void poke_Click(int16_t Index);
  void hlp_Click();
  void ctrl_SkinableButton1_Click();
  void hpg_Click();
  void cs_Click(int16_t Index);
  void pprom_Click(int16_t Index);
  // The Zoom command (index 0..7): ticks the item, stores the index, sizes
  // the window, places its parts and redraws the board at the zoom.
  void choose_zoom(int index);
  // Restores the stored zoom; 100 % when none is stored or the stored value
  // is not an index 0..7.
  void restore_saved_zoom();
  // Closing ends the program at once: nothing is asked, saved or sent to the
  // engine.
  [[noreturn]] void Form_QueryUnload();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The window keeps the size of its zoom: a request to maximise it or fill
  // the screen is turned back.
  void changeEvent(QEvent* event) override;

 private:
  void BuildParts();
  void BuildMenus();
  void SaveGame();
  void LoadGame();
};
