// SPDX-License-Identifier: GPL-3.0-or-later
#include "review_view/move_arrow.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "board_view/board_geometry.h"
#include "board_view/board_view.h"

namespace corvane::review_view {

// Draws one move as a filled arrow on a see-through child widget laid over the board. set_move
// stores the move and asks for a repaint; paintEvent then gets both ends from square_centre, which
// reads the board's flip and zoom afresh, so no pixel position is kept between paints. The event
// filter on the board keeps the overlay at the board's size.
MoveArrow::MoveArrow(board_view::BoardView& board) : QWidget(&board), board_(board) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  resize(board.size());
  board.installEventFilter(this);
  hide();
}

void MoveArrow::set_move(std::optional<MoveRec> move) {
  move_ = move;
  setVisible(move_.has_value());
  raise();
  update();
}

QPointF MoveArrow::square_centre(int x, int y) const {
  const board_view::BoardGeometry& g = board_view::kBoardGeometry;
  const QPointF origin = board_view::mark_origin(x, y, board_.flipped());
  return (origin + QPointF(g.square_size / 2, g.square_size / 2)) * board_.zoom();
}

bool MoveArrow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &board_ && event->type() == QEvent::Resize) resize(board_.size());
  return QWidget::eventFilter(watched, event);
}

void MoveArrow::paintEvent(QPaintEvent*) {
  if (!move_) return;
  const QPointF from = square_centre(move_->fromX, move_->fromY);
  const QPointF to = square_centre(move_->toX, move_->toY);
  const QPointF along = to - from;
  const double length = std::hypot(along.x(), along.y());
  // Squares that coincide give no direction, and the division by length below needs one.
  if (length < 1) return;
  const double square = board_view::kBoardGeometry.square_size * board_.zoom();
  const double shaft = square * 0.2, head_width = square * 0.55, head_length = square * 0.45;
  const QPointF unit = along / length;
  // The direction turned a quarter: unit (1, 0) gives across (0, 1). Half a width along plus and
  // minus across gives the outline's two sides.
  const QPointF across(-unit.y(), unit.x());
  // The shaft starts a little inside the first square and the head ends
  // short of the last square's centre.
  const QPointF start = from + unit * square * 0.15;
  const QPointF tip = to - unit * square * 0.1;
  // With a square of 50 pixels the tip lies 5 short of the target's centre and the neck, 22.5
  // behind it, 27.5 short.
  const QPointF neck = tip - unit * head_length;
  QPainterPath arrow;
  arrow.moveTo(start + across * shaft / 2);
  arrow.lineTo(neck + across * shaft / 2);
  arrow.lineTo(neck + across * head_width / 2);
  arrow.lineTo(tip);
  arrow.lineTo(neck - across * head_width / 2);
  arrow.lineTo(neck - across * shaft / 2);
  arrow.lineTo(start - across * shaft / 2);
  arrow.closeSubpath();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(arrow, kColour);
}

}  // namespace corvane::review_view
