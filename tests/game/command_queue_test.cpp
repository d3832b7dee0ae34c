// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "core/engine_library.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "game/game_window.h"
#include "platform/message_pump.h"
#include "platform/module_loader.h"

using namespace corvane::game;
using namespace corvane::core;

namespace {

// Counts the pump calls. A wait only counts and returns, so that a callback
// that waits when it must not fails its test instead of sleeping forever;
// the test of the real sleep sends it to the Qt pump.
class PumpWindow : public SilentWindow {
 public:
  int processed = 0, waited = 0;
  bool waits_for_real = false;
  void process_pending_messages() override {
    ++processed;
    corvane::platform::process_pending_messages();
  }
  void wait_for_message() override {
    ++waited;
    if (waits_for_real) corvane::platform::wait_for_message();
  }
};

class CommandQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    control_.set_window(window_);
    std::string path = corvane::platform::program_folder() + "librecording_engine_double.so";
    engine_library::use_library_file_for_testing(path);
    ASSERT_TRUE(engine_library::available());
    // The same handle the program holds, to read what the double received.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(handle_);
    reinterpret_cast<void (*)()>(dlsym(handle_, "double_Clear"))();
  }
  std::string Received() {
    return reinterpret_cast<const char* (*)()>(dlsym(handle_, "double_Received"))();
  }
  EnginePlayer& engine() { return control_.engine(); }
  GameControl control_{react_to_engine_output};
  PumpWindow window_;
  void* handle_ = nullptr;
};

TEST_F(CommandQueue, QueuesLinesUnchangedEachWithALineFeed) {
  corvane::game::CommandQueue queue;
  queue.append("sync");
  queue.append(" go ");
  queue.append("");
  EXPECT_EQ(queue.text(), "sync\n go \n\n");
  EXPECT_EQ(queue.take_line(), "sync");
  EXPECT_EQ(queue.take_line(), " go ");
  EXPECT_EQ(queue.take_line(), "");
  EXPECT_TRUE(queue.empty());
}

TEST_F(CommandQueue, DeliversOneLinePerCallInOrder) {
  engine().sync_clock();
  engine().go();
  engine().pump_input(0);
  EXPECT_EQ(Received(), "sync|");
  engine().pump_input(0);
  EXPECT_EQ(Received(), "sync|go|");
  engine().pump_input(0);
  EXPECT_EQ(Received(), "sync|go|");
  EXPECT_EQ(window_.processed, 3) << "messages are processed even with an empty queue";
  EXPECT_EQ(window_.waited, 0);
}

TEST_F(CommandQueue, ALineQueuedByAHandlerIsDeliveredInTheSameCall) {
  QTimer::singleShot(0, [this] { engine().start_new_game(); });
  engine().pump_input(0);
  EXPECT_EQ(Received(), "new|");
}

TEST_F(CommandQueue, TextGoesToTheEngineInItsCodePage) {
  engine().answer_move("e8=Q \xE2\x82\xAC");
  engine().pump_input(0);
  EXPECT_EQ(Received(), "e8=Q \x80|");
}

TEST_F(CommandQueue, NeverWaitsWithFlagZeroOrWhileThinking) {
  engine().pump_input(0);
  engine().go();
  engine().pump_input(1);  // delivers "go"
  engine().pump_input(1);  // the engine thinks, nothing is queued
  EXPECT_EQ(window_.waited, 0);
}

TEST_F(CommandQueue, DoesNotWaitWhileLinesAreQueued) {
  engine().start_new_game();
  engine().pump_input(1);
  EXPECT_EQ(window_.waited, 0);
  EXPECT_EQ(Received(), "new|");
}

TEST_F(CommandQueue, IdleWithNothingQueuedSleepsUntilAMessageArrives) {
  bool arrived = false;
  // Atomic because the poster thread writes it while this thread reads it.
  std::atomic<bool> posted = false;
  QObject receiver;
  // Posted from another thread after the callback has started waiting.
  QThread* poster = QThread::create([&] {
    // The delay gives pump_input time to reach its wait before anything is posted.
    QThread::msleep(50);
    posted = true;
    // The receiver lives in the main thread, so the queued call runs there, and arrived needs no
    // protection.
    QMetaObject::invokeMethod(
        &receiver, [&] { arrived = true; }, Qt::QueuedConnection);
  });
  poster->start();
  window_.waits_for_real = true;
  // The low 16 bits of 0x10001 are 1, so waiting is allowed.
  engine().pump_input(0x10001);  // only the low 16 bits count
  EXPECT_TRUE(posted) << "returned before any message arrived";
  // A QThread must have finished before it is deleted, and its function refers to locals of this
  // test.
  poster->wait();
  delete poster;
  EXPECT_EQ(window_.waited, 1);
  // The wait ends when a message arrives but need not deliver it, so the posted call is run here
  // before the check.
  corvane::platform::process_pending_messages();
  EXPECT_TRUE(arrived);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
