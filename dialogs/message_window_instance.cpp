#include "dialogs/message_window_instance.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "dialogs/message_window.h"

namespace {

QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}

// Loaded windows, the one in use last. Guarded pointers: a window dies with
// its owner. Nothing is deleted at exit, after the application has gone.
std::vector<QPointer<FrmMsg>>& Loaded() {
  static std::vector<QPointer<FrmMsg>> loaded;
  std::erase_if(loaded, [](const QPointer<FrmMsg>& window) { return window.isNull(); });
  return loaded;
}

}  // namespace

void SetMessageWindowOwner(QWidget* owner) { Owner() = owner; }

FrmMsg& MessageWindow() {
  auto& loaded = Loaded();
  if (loaded.empty()) loaded.emplace_back(new FrmMsg(Owner()));
  return *loaded.back();
}

bool LoadMessageWindowForNewBox() {
  auto& loaded = Loaded();
  const bool nested = !loaded.empty() && loaded.back()->isVisible();
  if (nested) loaded.emplace_back(new FrmMsg(Owner()));
  MessageWindow();
  return nested;
}

void UnloadMessageWindow(FrmMsg& window) {
  auto& loaded = Loaded();
  std::erase_if(loaded, [&window](const QPointer<FrmMsg>& w) { return w == &window; });
  delete &window;
}

bool MessageWindowLoaded() { return !Loaded().empty(); }
