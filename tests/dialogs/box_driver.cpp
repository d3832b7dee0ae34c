// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_driver.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "dialogs/message_window.h"

// Finds the active modal message window and acts on it from timers that fire inside the modal
// loop. A WhenBoxShows must therefore exist before the call that opens the box, since that call
// blocks until the box closes. The mouse helpers map a point from piece to window coordinates and
// send it to the native window, which must already exist.
corvane::dialogs::MessageWindow* shown_message_window() {
  auto* window = qobject_cast<corvane::dialogs::MessageWindow*>(QApplication::activeModalWidget());
  return window && window->isVisible() ? window : nullptr;
}

WhenBoxShows::WhenBoxShows(std::function<void(corvane::dialogs::MessageWindow&)> act)
    : act_(std::move(act)) {
  poll_.setInterval(0);
  QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
  poll_.start();
  guard_.setSingleShot(true);
  guard_.setInterval(20000);
  QObject::connect(&guard_, &QTimer::timeout, [] {
    if (auto* window = shown_message_window()) window->reject();
  });
  guard_.start();
}

WhenBoxShows::~WhenBoxShows() = default;

void WhenBoxShows::poll() {
  auto* window = shown_message_window();
  // acted_ is set and polling stopped before the action runs, because an action may open a nested
  // box whose event loop would otherwise call poll again.
  if (acted_ || !window) return;
  acted_ = true;
  poll_.stop();
  act_(*window);
}

namespace {

QPoint in_window(QWidget* piece, QPoint at) {
  // The point (-1, -1) stands for the centre, so it cannot be used as a real position.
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
