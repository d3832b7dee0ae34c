/*
 * Keeps the board window's persistent image up to date and passes Qt mouse events on as the
 * numeric codes the Form_Mouse handlers take. Present compares a new frame with a copy of the one
 * shown before, stretches the differing part into image_ and asks Qt to repaint that area;
 * paintEvent then only copies from image_. The copy is meaningful only together with the source
 * and target rectangles it was shown with, so the three are replaced together. AttachBoardView
 * holds its canvas through a QPointer, which turns null when the widget is destroyed.
 */
#include "board_view/board_canvas.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "board_view/mouse_input.h"
#include "platform/raster_ops.h"

namespace {

BoardWindowParts parts;
QPointer<BoardCanvas> canvas;

int16_t ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// The smallest rectangle of source in which a and b differ; empty when
// they are equal there. Both are 32-bit images of the same size.
QRect ChangedRect(const QImage& a, const QImage& b, const QRect& source) {
  // The box starts inside out, left beyond the right edge and right before the left edge, so the
  // first differing row sets both through min and max. top = -1 means no difference found yet.
  int top = -1, bottom = -1, left = source.right() + 1, right = source.left() - 1;
  for (int y = source.top(); y <= source.bottom(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    int l = source.left(), r = source.right();
    while (l <= r && rowA[l] == rowB[l]) ++l;
    // Past this test the row has a differing pixel at l, which also stops the scan from the right,
    // so that loop needs no bound of its own.
    if (l > r) continue;
    while (rowA[r] == rowB[r]) --r;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
  // The bits add up: Shift with Ctrl gives 3.
  return static_cast<int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                              (modifiers & Qt::ControlModifier ? 2 : 0) |
                              (modifiers & Qt::AltModifier ? 4 : 0));
}

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetImageSize(QSize(366, 366));
}

void BoardCanvas::SetImageSize(const QSize& size) {
  if (image_.size() != size) {
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::black);
    if (!image_.isNull()) QPainter(&resized).drawImage(0, 0, image_);
    image_ = resized;
    // Forgetting the shown frame makes the next Present stretch the whole source again, since
    // image_ no longer matches what was last presented.
    shownFrame_ = QImage();
  }
  resize(size);
}

void BoardCanvas::Present(const QImage& frame, const QRect& source, const QRect& target) {
  // A partial update is valid only if the last frame went through the same source and target, and
  // ChangedRect reads whole 32-bit pixels inside both images. If any of this fails, the full
  // source counts as changed.
  const bool comparable = !shownFrame_.isNull() && shownFrame_.size() == frame.size() &&
                          shownFrame_.format() == frame.format() && frame.depth() == 32 && source == shownSource_ &&
                          target == shownTarget_ && frame.rect().contains(source);
  const QRect changed = comparable ? ChangedRect(frame, shownFrame_, source) : source;
  if (changed.isEmpty()) return;

  // A window pixel blends the frame pixels around its place: widen the
  // changed part by two frame pixels before scaling it to window pixels.
  const double sx = double(target.width()) / source.width();
  const double sy = double(target.height()) / source.height();
  const QRect wide = changed.adjusted(-2, -2, 2, 2);
  // Floor and ceil round outward so that no partly covered window pixel is missed. With 366 pixels
  // stretched to 732, a change in columns 100 to 109 widens to 98 to 111 and clips to window
  // columns 196 to 224; the intersection keeps it inside target.
  const QRect clip =
      QRect(QPoint(target.left() + int(std::floor((wide.left() - source.left()) * sx)),
                   target.top() + int(std::floor((wide.top() - source.top()) * sy))),
            QPoint(target.left() + int(std::ceil((wide.right() + 1 - source.left()) * sx)),
                   target.top() + int(std::ceil((wide.bottom() + 1 - source.top()) * sy)))) &
      target;
  // A clip costs more than it saves when most of the frame changed.
  const bool most = 2 * changed.width() * changed.height() > source.width() * source.height();
  corvane::platform::stretch_block(image_, target, frame, source, most ? QRect() : clip);

  // Outside changed the two frames are already equal, so copying that part alone makes shownFrame_
  // equal to frame again.
  if (comparable) {
    corvane::platform::transfer_block(shownFrame_, changed.x(), changed.y(), changed.width(),
                                      changed.height(), frame, changed.x(), changed.y(),
                                      corvane::platform::RasterOp::kCopy);
  } else {
    shownFrame_ = frame.copy();
    shownSource_ = source;
    shownTarget_ = target;
  }
  update(most ? target : clip);
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
  Form_MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                 static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                 static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
  Form_MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()),
               static_cast<float>(event->position().x()),
               static_cast<float>(event->position().y()));
}

BoardCanvas* AttachBoardView(const BoardWindowParts& windowParts) {
  // The old canvas goes before parts is overwritten; if its window already deleted it, the
  // QPointer is null and nothing is deleted twice.
  if (canvas) delete canvas.data();
  parts = windowParts;
  if (!parts.client) return nullptr;
  canvas = new BoardCanvas(parts.client);
  canvas->move(0, 0);
  canvas->lower();
  canvas->show();
  return canvas;
}

const BoardWindowParts& BoardWindow() { return parts; }

BoardCanvas* Canvas() { return canvas; }
