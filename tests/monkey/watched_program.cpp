// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/watched_program.h"

namespace corvane::monkey {

namespace {

// Counts one call for the duration of a scope.
class Counted {
 public:
  explicit Counted(int& count) : count_(count) { ++count_; }
  // Runs on every way out of the scope, an exception included, so a count cannot stay raised after
  // its call has ended.
  ~Counted() { --count_; }
  // A copy would lower the count a second time for a single increment.
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  int& count_;
};

}  // namespace

bool WatchedApplication::notify(QObject* receiver, QEvent* event) {
  // A handler that sends an event or runs a nested event loop comes back through here, so the
  // depth is at least 2 during the inner delivery.
  Counted delivering(delivery_depth_);
  return QApplication::notify(receiver, event);
}

void WatchedBridge::redraw_board() {
  Counted call(calls_in_progress_);
  WindowBridge::redraw_board();
}

void WatchedBridge::animate_move(const BoardPosition& before, const MoveRec& move,
                                 bool keep_marks) {
  Counted call(calls_in_progress_);
  WindowBridge::animate_move(before, move, keep_marks);
}

void WatchedBridge::flip_board() {
  Counted call(calls_in_progress_);
  WindowBridge::flip_board();
}

void WatchedBridge::show_message(const std::string& text) {
  Counted call(calls_in_progress_);
  WindowBridge::show_message(text);
}

}  // namespace corvane::monkey
