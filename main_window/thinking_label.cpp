// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/thinking_label.h"

namespace corvane::main_window {

namespace {

constexpr int kTickMilliseconds = 100;

}  // namespace

ThinkingLabel::ThinkingLabel(QWidget* parent) : QLabel(parent) {
  setContentsMargins(4, 2, 4, 2);
  // The line keeps its height while empty, so the list above does not jump.
  setMinimumHeight(fontMetrics().height() + 4);
  tick_.setInterval(kTickMilliseconds);
  connect(&tick_, &QTimer::timeout, this, &ThinkingLabel::show_elapsed);
}

void ThinkingLabel::show_thinking(bool thinking) {
  if (!thinking) {
    tick_.stop();
    clear();
    return;
  }
  elapsed_.start();
  tick_.start();
  show_elapsed();
}

void ThinkingLabel::show_elapsed() {
  const double seconds = static_cast<double>(elapsed_.elapsed()) / 1000.0;
  setText(QStringLiteral("Thinking... %1 s").arg(seconds, 0, 'f', 1));
}

}  // namespace corvane::main_window
