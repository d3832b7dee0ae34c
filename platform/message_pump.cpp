#include "platform/message_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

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

void ProcessMessagesFor(int milliseconds) {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
  // The timer wakes the wait when no message comes before the deadline.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (!deadline.hasExpired()) {
    wake.start(static_cast<int>(deadline.remainingTime()));
    dispatcher->processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Platform
