// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/main_window/window_fixture.h"

#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>

#include "board_view/board_view.h"
#include "core/engine_library.h"
#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "game/game_window.h"
#include "platform/file_dialog.h"
#include "platform/message_pump.h"
#include "platform/settings_store.h"

using namespace corvane::game;
using namespace corvane::core;

// Builds and takes down the window under test, and gives the tests mouse input on the board and
// direct access to the settings store. The control is created first, then the window that refers
// to it, then the bridge that refers to the window. Messages are recorded, and shown as well only
// if show_real_box is set. The mouse helpers arrange for the release before they send the press,
// because a press may run a drag loop that returns only after the release.
void RecordingBridge::show_message(const std::string& text) {
  messages.push_back(text);
  if (show_real_box) WindowBridge::show_message(text);
}

void FakeSoundSink::load(const std::vector<std::string>& paths) {
  record_.loaded.insert(record_.loaded.end(), paths.begin(), paths.end());
}

void WindowTest::SetUp() {
  ASSERT_TRUE(engine_library::available()) << "the engine library must be built next to the tests";
  // Done before the window exists, so that nothing stored by an earlier test reaches it.
  std::filesystem::remove(corvane::platform::settings_file_path());
  create_window();
}

void WindowTest::create_window() {
  control_ = std::make_unique<corvane::game::GameControl>(corvane::game::react_to_engine_output);
  window_ = std::make_unique<corvane::main_window::MainWindow>(
      *control_, std::make_unique<FakeSoundSink>(sound_sink_));
  bridge_ = std::make_unique<RecordingBridge>(*window_);
  control_->set_window(*bridge_);
}

void WindowTest::TearDown() {
  corvane::platform::set_file_dialog_script(nullptr);
  // The reverse of the order of creation, as each object refers to the one made before it.
  bridge_.reset();
  window_.reset();
  control_.reset();
  corvane::platform::process_pending_messages();
}

void WindowTest::start_window() {
  bridge_->prepare_main_window();
  bridge_->hide_ponder_item();
  bridge_->show_user_turn_marker();
  game().promotion_piece = 5;
  bridge_->initialize_game();
  control_->show_engine_idle();
  bridge_->show_main_window();
  corvane::platform::process_pending_messages();
}

void WindowTest::restart() {
  // Not SetUp(), which would delete the settings file. Pointers into the old window are invalid
  // from here on.
  TearDown();
  create_window();
  start_window();
}

QList<QAction*> own_moves_entries(const corvane::main_window::MainWindow& window) {
  return window.moves_menu()->actions().mid(0, 7);
}

void drag_on_board(corvane::main_window::MainWindow& window, QPointF press, QPointF release,
                   const std::function<void()>& during) {
  QWidget* view = window.board_view();
  // A timer of 0 ms fires once an event loop runs, which is the drag loop if the press starts one.
  QTimer::singleShot(0, view, [view, release, during] {
    during();
    QCoreApplication::postEvent(
        view, new QMouseEvent(QEvent::MouseButtonRelease, release, release, Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier));
  });
  QMouseEvent event(QEvent::MouseButtonPress, press, press, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(view, &event);
  // Without a drag the timer has not fired yet; it must before the caller's
  // state goes.
  corvane::platform::process_pending_messages();
}

QPointF screen_square(int column, int row) {
  // An 18-pixel border, 41-pixel squares, and 20 to the middle: column 0, row 2 gives 38, 120.
  return QPointF(18 + 41 * column + 20, 18 + 41 * row + 20);
}

QPointF square_centre(int x, int y) { return screen_square(x - 1, y - 1); }

void click_on_board(corvane::main_window::MainWindow& window, QPointF at) {
  QWidget* view = window.board_view();
  // A posted event belongs to the queue, which deletes it, hence new; the press is sent directly
  // and can live on the stack.
  QCoreApplication::postEvent(view, new QMouseEvent(QEvent::MouseButtonRelease, at, at,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(view, &press);
  corvane::platform::process_pending_messages();
}

void store_setting(const std::string& key, const std::string& value) {
  corvane::platform::write_setting("Corvane Chess", "Settings", key, value);
}

std::string stored_setting(const std::string& key) {
  // The fallback tells a key that was never stored from one with a value.
  return corvane::platform::read_setting("Corvane Chess", "Settings", key, "(none)");
}
