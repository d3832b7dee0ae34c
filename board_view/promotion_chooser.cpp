// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/promotion_chooser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "board_view/board_geometry.h"
#include "board_view/zoom.h"

namespace corvane::board_view {

namespace {

// The square size must match the 41 that place() multiplies by the column, or the cells would
// drift off the board's squares.
constexpr int kCell = 41;   // board pixels, a square's size
constexpr int kBorder = 3;  // board pixels of margin colour around the cells

}  // namespace

PromotionChooser::PromotionChooser(QWidget* board, const BoardPictures& pictures)
    : QWidget(board), pictures_(pictures) {
  // paintEvent covers the whole widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves would arrive only while a button is held and the highlight would not
  // follow the pointer.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  hide();
}

void PromotionChooser::open(bool black, uint8_t preselected, Answer answer) {
  black_ = black;
  // A kind that is not in kKinds falls back to index 0, the queen; a knight (2) gives index 1.
  const auto* kind = std::find(kKinds.begin(), kKinds.end(), preselected);
  highlighted_ = kind == kKinds.end() ? 0 : static_cast<int>(kind - kKinds.begin());
  answer_ = std::move(answer);
  // Presses on other widgets never reach this one, so they are watched application-wide until
  // close_chooser() removes the filter.
  qApp->installEventFilter(this);
  show();
  raise();
  setFocus(Qt::OtherFocusReason);
  update();
}

void PromotionChooser::cancel() { answer(0); }

void PromotionChooser::close_unanswered() { close_chooser(); }

void PromotionChooser::close_chooser() {
  answer_ = nullptr;
  qApp->removeEventFilter(this);
  hide();
}

// The callback is moved out first because close_chooser() clears answer_, and it runs last, so it
// finds the chooser closed and may open it again. With no callback stored, this only closes.
void PromotionChooser::answer(uint8_t kind) {
  Answer answer = std::move(answer_);
  close_chooser();
  if (answer) answer(kind);
}

// A press reaches the window before the widget under it; only the widget's
// counts. One on the board is taken, so that it only cancels.
bool PromotionChooser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Presses on the chooser itself go on to mousePressEvent, which picks the cell.
  if (widget == nullptr || widget == this || isAncestorOf(widget)) return false;
  cancel();
  return widget == parentWidget();
}

// For row 0 the column covers rows 0 to 3; for row 7 top_row is 4, so it covers rows 4 to 7 and
// ends on the promotion square.
void PromotionChooser::place(QPoint promotion_cell, float zoom) {
  zoom_ = zoom;
  downward_ = promotion_cell.y() == 0;
  const int top_row = downward_ ? promotion_cell.y() : promotion_cell.y() - 3;
  const int left = 18 + kCell * promotion_cell.x() - kBorder;
  const int top = 18 + kCell * top_row - kBorder;
  const int width = kCell + 2 * kBorder, height = 4 * kCell + 2 * kBorder;
  // Both edges are rounded and then subtracted, so the size agrees with the rounded corners. At
  // zoom 1.5 in column 0 the edges 15 and 62 become 22 and 93, a width of 71, where rounding 47 *
  // 1.5 alone gives 70.
  setGeometry(zoomed(left, zoom), zoomed(top, zoom),
              zoomed(left + width, zoom) - zoomed(left, zoom),
              zoomed(top + height, zoom) - zoomed(top, zoom));
  update();
}

QRect PromotionChooser::cell_rect(int index) const {
  // Index 0 lies on the promotion square, at the top when running down and at the bottom
  // otherwise.
  const int from_top = downward_ ? index : 3 - index;
  return QRect(kBorder, kBorder + kCell * from_top, kCell, kCell);
}

int PromotionChooser::cell_at(QPointF point) const {
  // The zoom is divided out because cell_rect() is in board pixels. A point on an edge shared by
  // two cells goes to the lower index.
  const QPointF board_point = point / zoom_;
  for (int i = 0; i < 4; ++i)
    if (QRectF(cell_rect(i)).contains(board_point)) return i;
  return -1;
}

// Drawn at the screen's pixels with the board's own pictures and colours:
// squares, the highlighted one dark and framed like the last move's
// destination.
void PromotionChooser::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const float scale = pictures_.scale;
  QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
  const BoardColours& colours = pictures_.colours();
  image.fill(colours.margin);
  for (int i = 0; i < 4; ++i) {
    const QRect cell = to_device(cell_rect(i), scale);
    const bool lit = i == highlighted_;
    // The temporary painter ends with this statement, so none is active on the image when the
    // piece is drawn.
    QPainter(&image).fillRect(cell, lit ? colours.dark : colours.light);
    // Black codes lie 6 above the white ones: queen 5 becomes 11.
    const uint8_t code = black_ ? static_cast<uint8_t>(kKinds[i] + 6) : kKinds[i];
    pictures_.draw_piece(image, code, cell.x(), cell.y());
    if (lit) pictures_.stamp_last_move_frame(image, cell);
  }
  // Set only after drawing, since the cells above are in device pixels; now one image pixel covers
  // one screen pixel.
  image.setDevicePixelRatio(ratio);
  QPainter(this).drawImage(QPointF(0, 0), image);
}

void PromotionChooser::mousePressEvent(QMouseEvent* event) {
  // Another button counts as a miss, like a press on the margin, and cancels.
  const int cell = event->button() == Qt::LeftButton ? cell_at(event->position()) : -1;
  if (cell < 0) return cancel();
  answer(kKinds[cell]);
}

void PromotionChooser::mouseMoveEvent(QMouseEvent* event) {
  const int cell = cell_at(event->position());
  // Over the margin the last highlight stays, so Return still has a piece to take.
  if (cell < 0 || cell == highlighted_) return;
  highlighted_ = cell;
  update();
}

void PromotionChooser::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      return cancel();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return answer(highlighted());
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace corvane::board_view
