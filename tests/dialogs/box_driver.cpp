#include "box_driver.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "dialogs/message_window.h"
#include "dialogs/message_window_instance.h"

WhenBoxShows::WhenBoxShows(std::function<void(FrmMsg&)> act) : act_(std::move(act)) {
  poll_.setInterval(0);
  QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
  poll_.start();
  guard_.setSingleShot(true);
  guard_.setInterval(20000);
  QObject::connect(&guard_, &QTimer::timeout, [] {
    if (MessageWindowLoaded() && MessageWindow().isVisible()) MessageWindow().reject();
  });
  guard_.start();
}

WhenBoxShows::~WhenBoxShows() = default;

void WhenBoxShows::Poll() {
  if (acted_ || !MessageWindowLoaded() || !MessageWindow().isVisible()) return;
  acted_ = true;
  poll_.stop();
  act_(MessageWindow());
}

namespace {

QPoint InWindow(QWidget* piece, QPoint at) {
  if (at == QPoint(-1, -1)) at = piece->rect().center();
  return piece->mapTo(piece->window(), at);
}

QWindow* WindowOf(QWidget* piece) { return piece->window()->windowHandle(); }

}  // namespace

void HoverOver(QWidget* piece, QPoint at) {
  QTest::mouseMove(WindowOf(piece), InWindow(piece, at));
}

void PressOn(QWidget* piece, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(WindowOf(piece), button, {}, InWindow(piece, at));
}

void ReleaseOn(QWidget* piece, Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(WindowOf(piece), button, {}, InWindow(piece, at));
}

void ClickOn(QWidget* piece) {
  HoverOver(piece);
  PressOn(piece);
  ReleaseOn(piece);
}
