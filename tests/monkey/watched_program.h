// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as main() builds it, with two observers added: the
// application counts how deeply events are being delivered, and the bridge
// counts the game core's board and message calls in progress. Together they
// tell when the program rests between handlers, the only moment at which
// the board must agree with the game record.
#pragma once

#include <QApplication>

#include "main_window/window_bridge.h"

namespace corvane::monkey {

class WatchedApplication : public QApplication {
 public:
  WatchedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
  // Events being delivered right now, the one asking included.
  int delivery_depth() const { return delivery_depth_; }

 private:
  int delivery_depth_ = 0;
};

class WatchedBridge : public corvane::main_window::WindowBridge {
 public:
  using WindowBridge::WindowBridge;
  void redraw_board() override;
  void animate_move(const BoardPosition& before, const MoveRec& move, bool keep_marks) override;
  void flip_board() override;
  void show_message(const std::string& text) override;
  // Board or message calls of the core that have not returned yet; each of
  // them may process window messages.
  int calls_in_progress() const { return calls_in_progress_; }

 private:
  int calls_in_progress_ = 0;
};

}  // namespace corvane::monkey
