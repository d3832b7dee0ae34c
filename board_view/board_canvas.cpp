#include "board_view/board_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "board_view/mouse_input.h"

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

int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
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
  }
  resize(size);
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
