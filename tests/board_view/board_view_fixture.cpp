// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view_fixture.h"

#include "board_view/board_geometry.h"
#include "board_view/zoom.h"
#include "game/game_control.h"
#include "game/game_window.h"
#include "notation/position_text.h"
#include "platform/message_pump.h"

using namespace corvane::game;
using namespace corvane::notation;

using corvane::board_view::BoardView;

// Builds a real window around the board view and joins it to the game core, so that tests can
// drive either side and read the resulting pixels. Calls the core makes on its window are
// forwarded to the view or to the platform's message pump. Set-up wires these together before
// initialising the view, then sets the default zoom and the starting position.
void BoardViewTest::BoardOnlyWindow::initialize_board_view() { view->initialize(); }
void BoardViewTest::BoardOnlyWindow::process_pending_messages() {
  corvane::platform::process_pending_messages();
}
void BoardViewTest::BoardOnlyWindow::wait_for_message() { corvane::platform::wait_for_message(); }
void BoardViewTest::BoardOnlyWindow::animate_move(const BoardPosition& before, const MoveRec& move,
                                                  bool keep_marks) {
  view->animate_move(before, move, keep_marks);
}
void BoardViewTest::BoardOnlyWindow::show_move_status(const std::string& text) {
  view->status_line().show_move(text);
}
void BoardViewTest::BoardOnlyWindow::show_last_move(const std::string& text) {
  view->status_line().show_last_move(text);
}

void BoardViewTest::SetUp() {
  control_.set_window(board_only_window_);

  window_ = std::make_unique<QMainWindow>();
  auto* client = new QWidget;
  window_->setCentralWidget(client);
  client->setFixedSize(361, 362);
  status_label_ = new QLabel("Welcome", client);
  for (QWidget*& marker : turn_markers_) marker = new QWidget(client);
  turn_markers_[1]->hide();
  view_ = new BoardView(client, control_, status_label_, turn_markers_);
  view_->lower();
  // The forwarding methods use this pointer unchecked, so it is set before any messages are
  // processed.
  board_only_window_.view = view_;
  // Every slide ends after its first frame unless a test says otherwise.
  view_->set_tick_source([clock = 0u]() mutable { return clock += 100000; });
  window_->show();
  corvane::platform::process_pending_messages();

  view_->initialize();
  zoom_to(corvane::board_view::kDefaultZoomIndex);
  set_position(kStandardStartFen);
}

void BoardViewTest::TearDown() {
  // The view is a descendant of this window and is deleted with it; the core's window object lives
  // on, so its pointer is cleared next.
  window_.reset();
  board_only_window_.view = nullptr;
}

void BoardViewTest::set_position(std::string_view fen) {
  // Only the position changes: the ply counts and the move record stay, and a test that needs them
  // sets them itself.
  read_fen(fen, game().position);
  view_->redraw();
}

void BoardViewTest::zoom_to(int index) {
  view_->set_zoom(corvane::board_view::kZoomTable.at(index).factor);
  view_->redraw();
}

QImage BoardViewTest::square_image(const QImage& image, int x, int y) const {
  // The origin and the size 41 are unscaled board pixels, so the block matches a square only in an
  // image at scale 1.
  const QPoint at = corvane::board_view::mark_origin(x, y, view_->flipped());
  return image.copy(at.x(), at.y(), 41, 41);
}

QImage BoardViewTest::expected_square(int x, int y, int code) const {
  QImage square = square_image(pictures().clean_background, x, y);
  // Draws at the corner of the copied block, which leaves the shared background unchanged.
  if (code != 0) pictures().draw_piece(square, code, 0, 0);
  return square;
}

QRgb BoardViewTest::working(int px, int py) const {
  return pictures().working_frame.pixel(px, py) & 0xFFFFFF;
}
