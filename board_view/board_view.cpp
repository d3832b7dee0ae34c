/*
 * Ties the parts of the board view together in one widget. A redraw has the renderer compose the
 * game's position and marks into the pictures, then present_frame stretches the finished frame
 * into presented_, from which paintEvent copies. Mouse events are converted to board pixels and
 * handed to mouse_input_, which can reach the drag, the slide and the game. initialize must run
 * before the first redraw, because it creates the buffers.
 */
#include "board_view/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "board_view/board_geometry.h"
#include "board_view/zoom.h"
#include "game/game_control.h"
#include "platform/message_pump.h"

namespace corvane::board_view {

// Members are constructed in the order the class declares them, not the order listed here; the
// pictures, marks and status line must stay declared ahead of the parts that hold references to
// them.
BoardView::BoardView(QWidget* parent, game::GameControl& control, QLabel* status_line,
                     const std::array<QWidget*, 2>& turn_markers)
    : QWidget(parent),
      control_(control),
      status_line_(control.game(), status_line, turn_markers),
      slide_(pictures_, *this, marks_),
      piece_drag_(pictures_, *this, marks_),
      mouse_input_(*this, piece_drag_, slide_, status_line_, control, marks_) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  set_zoom(zoom_);
}

void BoardView::initialize() {
  // This comes first because it overwrites clean_background with the black working frame; run
  // later, it would wipe out the background.
  pictures_.create_buffers();
  pictures_.build_board_picture();
  renderer_.build_background(flipped_);
  pictures_.prepare_piece_sheets();
}

void BoardView::redraw() {
  renderer_.compose(control_.game(), flipped_, status_line_.text(), guides_, marks_);
  present_frame();
}

void BoardView::mark_engine_move(const MoveRec& move, bool mover_is_black) {
  marks_.mark_engine_move(move, control_.game().position, mover_is_black);
}

void BoardView::flip() {
  flipped_ = !flipped_;
  // The clean background includes the coordinates, which depend on the orientation, so it is
  // rebuilt before composing.
  renderer_.build_background(flipped_);
  redraw();
}

void BoardView::set_zoom(float factor) {
  zoom_ = factor;
  const QSize size(zoomed(kBoardGeometry.buffer_width, zoom_),
                   zoomed(kBoardGeometry.buffer_height, zoom_));
  presented_.resize(size);
  resize(size);
}

void BoardView::present_frame() {
  const BoardGeometry& g = kBoardGeometry;
  const QRect source(0, 0, static_cast<int>(g.buffer_width), static_cast<int>(g.buffer_height));
  const QRect target(0, 0, zoomed(g.buffer_width, zoom_), zoomed(g.buffer_height, zoom_));
  const QRect changed = presented_.present(pictures_.presented_frame, source, target);
  if (!changed.isEmpty()) update(changed);
  // Pending input may be handled inside this call, so the selection, the drag or the position can
  // differ once a redraw returns.
  corvane::platform::process_pending_messages();
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), presented_.image(), event->rect());
}

// Client pixels to board pixels, rounding toward minus infinity.
QPointF BoardView::to_board_pixels(const QMouseEvent& event) const {
  const float x = static_cast<float>(event.position().x());
  const float y = static_cast<float>(event.position().y());
  // At zoom 2, client pixel 201 gives 100, and -1 gives -1 rather than 0, so a pointer just
  // outside stays outside.
  return QPointF(std::floor(x / zoom_), std::floor(y / zoom_));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  mouse_input_.press(event->button(), to_board_pixels(*event));
}

void BoardView::mouseMoveEvent(QMouseEvent* event) { mouse_input_.move(to_board_pixels(*event)); }

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  mouse_input_.release(event->button(), to_board_pixels(*event));
}

}  // namespace corvane::board_view
