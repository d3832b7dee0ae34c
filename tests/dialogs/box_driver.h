// SPDX-License-Identifier: GPL-3.0-or-later
// Driving modal boxes and windows from a test: real mouse and key input
// through the window system, and actions run once a modal box is up.
#pragma once

#include <QPoint>
#include <QTimer>
#include <functional>

class QWidget;

namespace corvane::dialogs {
class MessageWindow;
}

// The message window of the box on screen, or nullptr when none is up.
corvane::dialogs::MessageWindow* shown_message_window();

// Runs `act` on the message window from inside its modal loop, as soon as
// the box is on screen. Should the action leave the box open, a guard closes
// it after a long while, so that a failing test ends instead of hanging.
class WhenBoxShows {
 public:
  explicit WhenBoxShows(std::function<void(corvane::dialogs::MessageWindow&)> act);
  ~WhenBoxShows();
  bool acted() const { return acted_; }

 private:
  void poll();

  std::function<void(corvane::dialogs::MessageWindow&)> act_;
  QTimer poll_;
  QTimer guard_;
  bool acted_ = false;
};

// Mouse input at `at` (the piece's centre by default) in piece coordinates,
// delivered through the piece's window as a real pointer would.
void hover_over(QWidget* piece, QPoint at = QPoint(-1, -1));
void press_on(QWidget* piece, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1));
void release_on(QWidget* piece, Qt::MouseButton button = Qt::LeftButton,
                QPoint at = QPoint(-1, -1));
void click_on(QWidget* piece);
