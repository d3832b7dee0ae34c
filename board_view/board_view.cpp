// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <cstring>

#include "board_view/board_geometry.h"
#include "board_view/zoom.h"
#include "game/game_control.h"
#include "platform/message_pump.h"

namespace corvane::board_view {

// The slide, the drag and the mouse input keep working on the same marks_ and pictures_, which are
// declared before them and so exist when they are constructed. The chooser is a child widget,
// which Qt deletes with its parent.
BoardView::BoardView(QWidget* parent, game::GameControl& control, QLabel* status_line,
                     const std::array<QWidget*, 2>& turn_markers)
    : QWidget(parent),
      control_(control),
      status_line_(control.game(), status_line, turn_markers),
      slide_(pictures_, *this, marks_),
      piece_drag_(pictures_, *this, marks_),
      mouse_input_(*this, piece_drag_, slide_, control, marks_),
      chooser_(new PromotionChooser(this, pictures_)) {
  // Tells Qt not to erase the widget before a paint, because paintEvent covers it with the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  set_zoom(zoom_);
}

void BoardView::initialize() {
  pictures_.create_buffers();
  pictures_.build_board_picture();
  renderer_.build_background(flipped_);
  pictures_.prepare_piece_sheets();
  // Set last: until then set_zoom and set_board_colours skip the background, whose buffers do not
  // exist yet.
  initialized_ = true;
}

void BoardView::redraw() {
  // The promotion was offered for one position, so a difference in any byte from the snapshot
  // taken by choose_promotion withdraws it before the new frame is composed.
  if (chooser_->is_open() &&
      std::memcmp(&chooser_position_, &control_.game().position, sizeof(BoardPosition)) != 0)
    chooser_->close_unanswered();
  renderer_.compose(control_.game(), flipped_, guides_, marks_);
  present_frame();
}

void BoardView::mark_engine_move(const MoveRec& move, bool mover_is_black) {
  marks_.mark_engine_move(move, control_.game().position, mover_is_black);
}

void BoardView::flip() {
  flipped_ = !flipped_;
  // The coordinates are part of the clean background and depend on the orientation, so it must be
  // rebuilt before redraw.
  renderer_.build_background(flipped_);
  place_promotion_chooser();
  redraw();
}

void BoardView::set_board_colours(const BoardColours& colours) {
  pictures_.set_colours(colours);
  if (initialized_) renderer_.build_background(flipped_);
  chooser_->update();
}

// The clean background holds no pieces and needs no rebuilding here.
void BoardView::set_piece_set(const PieceSet& pieces) {
  pictures_.set_pieces(pieces);
  chooser_->update();
}

void BoardView::set_zoom(float factor) {
  zoom_ = factor;
  device_pixel_ratio_ = devicePixelRatioF();
  // Zoom 1.5 on a screen of ratio 2 gives 3 device pixels per board pixel.
  pictures_.set_scale(static_cast<float>(zoom_ * device_pixel_ratio_));
  if (initialized_) renderer_.build_background(flipped_);
  const BoardGeometry& g = kBoardGeometry;
  const QSize size(zoomed(g.buffer_width, zoom_), zoomed(g.buffer_height, zoom_));
  // The widget's own device pixels, which may differ from the board's by
  // one at the far edge.
  presented_.resize((QSizeF(size) * device_pixel_ratio_).toSize(), device_pixel_ratio_);
  resize(size);
  place_promotion_chooser();
}

void BoardView::choose_promotion(const MoveRec& move, bool black, uint8_t preselected,
                                 PromotionChooser::Answer answer) {
  chooser_square_ = QPoint(move.toX, move.toY);
  chooser_position_ = control_.game().position;
  chooser_->open(black, preselected, std::move(answer));
  // Comes after open, since placing does nothing while the chooser is closed.
  place_promotion_chooser();
}

void BoardView::place_promotion_chooser() {
  if (!chooser_->is_open()) return;
  chooser_->place(screen_cell(chooser_square_.x(), chooser_square_.y(), flipped_), zoom_);
}

void BoardView::present_frame() {
  // The presented frame is larger than the image shown, so only its top-left part, of the image's
  // size, is taken.
  const QRect source(QPoint(0, 0), presented_.image().size());
  const QRect changed = presented_.present(pictures_.presented_frame, source);
  if (!changed.isEmpty()) {
    const qreal r = device_pixel_ratio_;
    // The changed area is in device pixels, while update takes logical ones. At ratio 1.5, x = 10
    // with width 5 becomes 6.67 to 10, and rounding outward to 6 keeps the partly covered pixel in
    // the repaint.
    update(QRectF(changed.x() / r, changed.y() / r, changed.width() / r, changed.height() / r)
               .toAlignedRect());
  }
  // Event handlers may run inside this call, so callers must expect that the view's state has
  // changed when it returns.
  corvane::platform::process_pending_messages();
}

void BoardView::paintEvent(QPaintEvent*) {
  // Drawn at another screen's ratio (the window moved): shown scaled this
  // once, and drawn again at the new ratio as soon as the paint is over.
  if (devicePixelRatioF() != device_pixel_ratio_)
    QTimer::singleShot(0, this, [this] {
      // set_zoom stores the new ratio, which ends the mismatch, but composes no frame, hence the
      // redraw. With this view as its context, the timer does not fire after the view is
      // destroyed.
      set_zoom(zoom_);
      redraw();
    });
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), presented_.image());
}

// Client pixels to board pixels, rounding toward minus infinity.
QPointF BoardView::to_board_pixels(const QMouseEvent& event) const {
  const float x = static_cast<float>(event.position().x());
  const float y = static_cast<float>(event.position().y());
  // At zoom 2, client x = 37 gives 18, and -1 gives -1, where truncation would give 0, a pixel
  // inside the image.
  return QPointF(std::floor(x / zoom_), std::floor(y / zoom_));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  mouse_input_.press(event->button(), to_board_pixels(*event));
}

void BoardView::mouseMoveEvent(QMouseEvent* event) { mouse_input_.move(to_board_pixels(*event)); }

// Qt sends the release to the widget that took the press, so the position may lie outside the
// board.
void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  mouse_input_.release(event->button(), to_board_pixels(*event));
}

}  // namespace corvane::board_view
