#include "dialogs/message_window_stack.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "dialogs/message_window.h"

namespace corvane::dialogs {
namespace {

QPointer<QWidget>& owner() {
  static QPointer<QWidget> owner;
  return owner;
}

// Loaded windows, the one in use last. Guarded pointers: a window dies with
// its owner. Nothing is deleted at exit, after the application has gone.
std::vector<QPointer<MessageWindow>>& loaded() {
  static std::vector<QPointer<MessageWindow>> windows;
  std::erase_if(windows, [](const QPointer<MessageWindow>& window) { return window.isNull(); });
  return windows;
}

}  // namespace

void set_message_window_owner(QWidget* new_owner) { owner() = new_owner; }

MessageWindow& current_message_window() {
  auto& windows = loaded();
  if (windows.empty()) windows.emplace_back(new MessageWindow(owner()));
  return *windows.back();
}

MessageWindow& message_window_for_new_box() {
  auto& windows = loaded();
  if (!windows.empty() && windows.back()->isVisible()) {
    windows.emplace_back(new MessageWindow(owner()));
  }
  return current_message_window();
}

void unload_message_window(MessageWindow& window) {
  std::erase_if(loaded(), [&window](const QPointer<MessageWindow>& w) { return w == &window; });
  delete &window;
}

bool message_window_loaded() { return !loaded().empty(); }

}  // namespace corvane::dialogs
