#include "platform/message_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

namespace Platform {

void ProcessPendingMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Outside a running event loop deleteLater() would otherwise never happen.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WaitForMessage() {
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Platform
