// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

namespace corvane::platform {

void process_pending_messages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Outside a running event loop deleteLater() would otherwise never happen.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void wait_for_message() {
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void process_messages_for(int milliseconds) {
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

}  // namespace corvane::platform
