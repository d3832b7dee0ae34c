// SPDX-License-Identifier: GPL-3.0-or-later
// Common set-up of the main window's tests: a fresh main window with the
// real bridge to the game (whose messages are recorded instead of shown),
// the real engine library's rules, and an empty settings store in a
// private folder.
#pragma once

#include <gtest/gtest.h>

#include <QPointF>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game_control.h"
#include "main_window/main_window.h"
#include "main_window/window_bridge.h"
#include "platform/sound_output.h"

class RecordingBridge final : public corvane::main_window::WindowBridge {
 public:
  using WindowBridge::WindowBridge;
  std::vector<std::string> messages;
  bool show_real_box = false;  // true: the skinned box opens as in the program
  void show_message(const std::string& text) override;
};

// A sink that only notes what it is asked: the files loaded, the indices
// played and whether it is muted. Kept in a record that outlives the window.
class FakeSoundSink final : public corvane::platform::SoundSink {
 public:
  struct Record {
    std::vector<std::string> loaded;
    std::vector<size_t> played;
    bool muted = false;
  };
  explicit FakeSoundSink(Record& record) : record_(record) {}
  void load(const std::vector<std::string>& paths) override;
  void play(size_t index) override { record_.played.push_back(index); }
  void set_muted(bool muted) override { record_.muted = muted; }

 private:
  Record& record_;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window's part of the program's start-up, in its order, up to the
  // shown window with idle commands; the engine is not started.
  void start_window();
  // A later run: a new game control and window, the settings store kept.
  void restart();

  // The one ticked entry's index, -1 for none, -2 for more than one.
  template <typename Entries>
  static int ticked_index(const Entries& entries);

  corvane::game::GameControl& control() { return *control_; }
  corvane::game::Game& game() { return control_->game(); }
  corvane::game::EnginePlayer& engine() { return control_->engine(); }

  std::unique_ptr<corvane::game::GameControl> control_;
  std::unique_ptr<corvane::main_window::MainWindow> window_;
  std::unique_ptr<RecordingBridge> bridge_;
  // What the window asked of its sound sink, over every run.
  FakeSoundSink::Record sound_sink_;

 private:
  void create_window();
};

// The Moves menu's first seven entries, the separator included: the
// program's own, before the entries added after them.
QList<QAction*> own_moves_entries(const corvane::main_window::MainWindow& window);

// A left-button drag on the window's board view from press to release:
// during() runs while the drag loop runs, then the release ends the drag (in
// any case, so that a failing test cannot hang).
void drag_on_board(corvane::main_window::MainWindow& window, QPointF press, QPointF release,
                   const std::function<void()>& during);

// The centre of the square in screen column and row (0..7 from the top
// left) at 100 %, and of square (x, y) of the unturned board.
QPointF screen_square(int column, int row);
QPointF square_centre(int x, int y);

// A press and release on the window's board view, as a click-click move
// makes them; the release waits in the queue for the drag loop that the
// press starts.
void click_on_board(corvane::main_window::MainWindow& window, QPointF at);

// Stores a raw value in the settings store.
void store_setting(const std::string& key, const std::string& value);
std::string stored_setting(const std::string& key);

template <typename Entries>
int WindowTest::ticked_index(const Entries& entries) {
  int ticked = -1;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (entries[i]->isChecked()) ticked = ticked == -1 ? i : -2;
  return ticked;
}
