// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_window_stack.h"

#include <QCoreApplication>
#include <algorithm>

#include "dialogs/message_window.h"

namespace corvane::dialogs {

// Holds the message windows as guarded pointers, which turn null when a window's owner deletes it,
// and drops the null ones before looking at the back of the list.
MessageWindowStack::MessageWindowStack(QWidget* owner) : owner_(owner) {}

MessageWindowStack::~MessageWindowStack() {
  // Without the application the windows are gone with it.
  if (!QCoreApplication::instance()) return;
  // A window already gone reads as null here, and deleting null does nothing.
  for (const QPointer<MessageWindow>& window : windows_) delete window.data();
}

void MessageWindowStack::forget_deleted() {
  std::erase_if(windows_, [](const QPointer<MessageWindow>& window) { return window.isNull(); });
}

MessageWindow& MessageWindowStack::current() {
  forget_deleted();
  if (windows_.empty()) windows_.emplace_back(new MessageWindow(owner_));
  return *windows_.back();
}

MessageWindow& MessageWindowStack::for_new_box() {
  forget_deleted();
  // An empty list or a hidden back window adds nothing here: current() then creates or reuses one.
  if (!windows_.empty() && windows_.back()->isVisible()) {
    windows_.emplace_back(new MessageWindow(owner_));
  }
  return current();
}

void MessageWindowStack::unload(MessageWindow& window) {
  // The entry goes before the window does; the caller's reference dangles afterwards.
  std::erase_if(windows_, [&window](const QPointer<MessageWindow>& w) { return w == &window; });
  delete &window;
}

bool MessageWindowStack::loaded() {
  forget_deleted();
  return !windows_.empty();
}

}  // namespace corvane::dialogs
