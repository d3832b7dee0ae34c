#include "tests/monkey/watched_program.h"

namespace corvane::monkey {

namespace {

// Counts one call for the duration of a scope.
class Counted {
 public:
  explicit Counted(int& count) : count_(count) { ++count_; }
  ~Counted() { --count_; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  int& count_;
};

}  // namespace

bool WatchedApplication::notify(QObject* receiver, QEvent* event) {
  Counted delivering(delivery_depth_);
  return QApplication::notify(receiver, event);
}

void WatchedBridge::RedrawBoard() {
  Counted call(calls_in_progress_);
  WindowBridge::RedrawBoard();
}

void WatchedBridge::AnimateMove(const BoardPosition& before, const MoveRec& move, Truth keepMarks) {
  Counted call(calls_in_progress_);
  WindowBridge::AnimateMove(before, move, keepMarks);
}

void WatchedBridge::FlipBoard() {
  Counted call(calls_in_progress_);
  WindowBridge::FlipBoard();
}

void WatchedBridge::ShowMessage(const std::string& text) {
  Counted call(calls_in_progress_);
  WindowBridge::ShowMessage(text);
}

}  // namespace corvane::monkey
