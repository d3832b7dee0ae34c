// SPDX-License-Identifier: GPL-3.0-or-later
// The loaded message windows of one message box and the boxes it opens. A
// window is loaded on first use and unloaded when its box closes, so that
// every box starts from the designed window. A box opened while another is
// on screen gets a window of its own on top.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace corvane::dialogs {

class MessageWindow;

class MessageWindowStack {
 public:
  // `owner` keeps every window above it (the program's main window).
  explicit MessageWindowStack(QWidget* owner);
  // Unloads the windows still loaded.
  ~MessageWindowStack();
  MessageWindowStack(const MessageWindowStack&) = delete;
  MessageWindowStack& operator=(const MessageWindowStack&) = delete;

  // The window on top, loading a fresh one when there is none.
  MessageWindow& current();
  // The window for a new box: the loaded one, or a fresh one on top when the
  // loaded one is already on screen (a box opened from within another box).
  MessageWindow& for_new_box();
  // Unloads the window: the next use loads a fresh one.
  void unload(MessageWindow& window);
  bool loaded();

 private:
  // Drops the windows that died with their owner.
  void forget_deleted();

  QPointer<QWidget> owner_;
  // The one in use last at the back.
  std::vector<QPointer<MessageWindow>> windows_;
};

}  // namespace corvane::dialogs
