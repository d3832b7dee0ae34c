#include "box_driver.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "dialogs/message_window.h"
#include "dialogs/message_window_stack.h"

using corvane::dialogs::current_message_window;
using corvane::dialogs::message_window_loaded;

WhenBoxShows::WhenBoxShows(std::function<void(corvane::dialogs::MessageWindow&)> act)
    : act_(std::move(act)) {
  poll_.setInterval(0);
  QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
  poll_.start();
  guard_.setSingleShot(true);
  guard_.setInterval(20000);
  QObject::connect(&guard_, &QTimer::timeout, [] {
    if (message_window_loaded() && current_message_window().isVisible()) {
      current_message_window().reject();
    }
  });
  guard_.start();
}

WhenBoxShows::~WhenBoxShows() = default;

void WhenBoxShows::poll() {
  if (acted_ || !message_window_loaded() || !current_message_window().isVisible()) return;
  acted_ = true;
  poll_.stop();
  act_(current_message_window());
}

namespace {

QPoint in_window(QWidget* piece, QPoint at) {
  if (at == QPoint(-1, -1)) at = piece->rect().center();
  return piece->mapTo(piece->window(), at);
}

QWindow* window_of(QWidget* piece) { return piece->window()->windowHandle(); }

}  // namespace

void hover_over(QWidget* piece, QPoint at) {
  QTest::mouseMove(window_of(piece), in_window(piece, at));
}

void press_on(QWidget* piece, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(window_of(piece), button, {}, in_window(piece, at));
}

void release_on(QWidget* piece, Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(window_of(piece), button, {}, in_window(piece, at));
}

void click_on(QWidget* piece) {
  hover_over(piece);
  press_on(piece);
  release_on(piece);
}
