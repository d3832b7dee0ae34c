// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the move list that says the engine is thinking on its
// move and for how long: "Thinking... 2.3 s", counted in tenths while it
// thinks, empty while it does not.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace corvane::main_window {

class ThinkingLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ThinkingLabel(QWidget* parent);

  // Starts counting from zero (also when already counting), or ends.
  void show_thinking(bool thinking);

 private:
  void show_elapsed();

  QElapsedTimer elapsed_;
  QTimer tick_;  // runs only while the engine thinks
};

}  // namespace corvane::main_window
