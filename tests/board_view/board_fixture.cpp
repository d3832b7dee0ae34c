/*
 * Builds a Qt window around the board view and puts the global game, control panel and zoom
 * setting back to known values before each test. The game core reaches the board through a window
 * object that passes drawing, status and message calls on to the board view and message pump, and
 * answers the rest with nothing or a fixed value. SetUp fills the parts, attaches them, shows the
 * window and only then initialises the view, which works on those parts. TearDown detaches them
 * before the widgets are destroyed.
 */
#include "board_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include "board_view/animation.h"
#include "board_view/board_canvas.h"
#include "board_view/ctrl_panel.h"
#include "board_view/geometry.h"
#include "board_view/mouse_input.h"
#include "board_view/renderer.h"
#include "board_view/status_line.h"
#include "core/game_record.h"
#include "core/game_window.h"
#include "core/game_state.h"
#include "notation/position_text.h"
#include "platform/message_pump.h"
#include "platform/settings_store.h"

namespace {

// The game core's window: the board view's parts, and nothing else.
class BoardOnlyWindow final : public GameWindow {
 public:
  void PrepareMainWindow() override {}
  void HidePonderItem() override {}
  void ShowUserTurnMarker() override {}
  void LoadControlPanel() override {}
  // The leading :: picks the free function; without it this method would call itself without end.
  // The same goes for the other forwarding methods below.
  void InitializeBoardView() override { ::InitializeBoardView(); }
  void ShowMainWindow() override {}
  void ProcessPendingMessages() override { corvane::platform::process_pending_messages(); }
  void WaitForMessage() override { corvane::platform::wait_for_message(); }
  void SetMovesMenuEnabled(int, bool) override {}
  bool MovesMenuEnabled(int) const override { return true; }
  void SetToolbarImageVisible(int, bool) override {}
  void SetLevelChecked(int, bool) override {}
  bool PonderChecked() const override { return true; }
  void RedrawBoard() override { ::RedrawBoard(); }
  void AnimateMove(const BoardPosition& before, const MoveRec& move, Truth keepMarks) override {
    ::AnimateMove(before, move, keepMarks);
  }
  void FlipBoard() override { ::FlipBoard(); }
  void ShowMoveStatus(const std::string& text) override { ::ShowMoveStatus(text); }
  void ShowLastMove(const std::string& text) override { ::ShowLastMove(text); }
  void ShowMessage(const std::string&) override {}
};

BoardOnlyWindow boardOnlyWindow;

}  // namespace

void BoardViewTest::SetUp() {
  SetGameWindow(&boardOnlyWindow);
  // Assigning fresh objects clears marks, drag state and board direction that an earlier test left
  // in the globals.
  Game = GameState{};
  CtrlPanel = ControlPanel{};
  CommitBusy = kFalse;
  result(kFalse);
  // Every animation ends after its first frame unless a test says otherwise.
  SetAnimationTickSource([clock = 0u]() mutable { return clock += 100000; });
  // The store is a file that outlasts the test, so a zoom chosen by an earlier test would come
  // back here. Entry 1 is 100 percent.
  corvane::platform::write_setting("Corvane Chess", "Settings", "WSize", "1");

  window = std::make_unique<QMainWindow>();
  QMenu* zoom = window->menuBar()->addMenu("Options");
  // Action i has to belong to zoom table entry i, as the tests use one index for both.
  for (int i = 0; i < 8; ++i) {
    parts.vw[i] = zoom->addAction(kZoomTable[i].caption);
    parts.vw[i]->setCheckable(true);
  }
  parts.window = window.get();
  // The window takes ownership of the client and, through it, of the widgets below; parts only
  // holds plain pointers to them.
  parts.client = new QWidget;
  window->setCentralWidget(parts.client);
  parts.client->setFixedSize(361, 362);
  parts.Picture2 = new QWidget(parts.client);
  for (QWidget*& image : parts.poke) image = new QLabel(parts.Picture2);
  parts.Picture1 = new QWidget(parts.client);
  parts.Picture1->resize(273, 273);
  parts.Picture1->hide();
  parts.mdis = new QLabel("Welcome", parts.client);
  for (QWidget*& marker : parts.Picture4) marker = new QWidget(parts.client);
  parts.Picture4[1]->hide();
  AttachBoardView(parts);
  window->show();
  // Lets the show and layout events run first, so that the sizes read below are those of the
  // visible window.
  corvane::platform::process_pending_messages();
  CtrlPanel.off_xw = parts.client->width();
  CtrlPanel.off_yh = parts.client->height();
  // What the window needs beyond its client area, including the menu bar.
  CtrlPanel.off_x = window->width() - parts.client->width();
  CtrlPanel.off_y = window->height() - parts.client->height();

  InitializeBoardView();
  SetPosition(Game.StandardStartFen);
}

void BoardViewTest::TearDown() {
  // Comes before the reset, so that the view does not keep pointers to destroyed widgets.
  AttachBoardView({});
  window.reset();
  SetGameWindow(nullptr);
  SetAnimationTickSource(nullptr);
}

void BoardViewTest::SetPosition(std::string_view fen) {
  ReadFEN(fen, Game.CurrentPosition);
  RedrawBoard();
}

QImage BoardViewTest::SquareImage(const QImage& image, int x, int y) {
  // The origin follows the board's direction, so x and y name the same chess square on a flipped
  // board too.
  const QPoint at = MarkOrigin(x, y);
  return image.copy(at.x(), at.y(), 41, 41);
}

QImage BoardViewTest::ExpectedSquare(int x, int y, int code) {
  // The block is a copy, so drawing the piece at its corner leaves buffer 2 clean.
  QImage square = SquareImage(CtrlPanel.buf[2], x, y);
  if (code != 0) DrawPiece(square, code, 0, 0);
  return square;
}

QRgb BoardViewTest::Working(int px, int py) { return CtrlPanel.buf[0].pixel(px, py) & 0xFFFFFF; }
