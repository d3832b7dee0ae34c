#include "tests/main_window/window_fixture.h"

#include <unistd.h>

#include <QAction>
#include <filesystem>

#include "core/engine_library.h"
#include "core/game_control.h"
#include "core/game_state.h"
#include "core/game_window.h"
#include "dialogs/message_box.h"
#include "platform/file_dialog.h"
#include "platform/message_pump.h"
#include "platform/settings_store.h"

void RecordingBridge::ShowMessage(const std::string& text) {
  messages.push_back(text);
  if (showRealBox) WindowBridge::ShowMessage(text);
}

void WindowTest::SetUp() {
  ASSERT_TRUE(EngineLibrary::Present()) << "the engine library must be built next to the tests";
  std::filesystem::remove(corvane::platform::settings_file_path());
  Game = GameState{};
  frm = std::make_unique<FrmBoard>();
  bridge = std::make_unique<RecordingBridge>(*frm);
  SetGameWindow(bridge.get());
  corvane::dialogs::MessageBox::set_owner_window(frm.get());
}

void WindowTest::TearDown() {
  corvane::platform::set_file_dialog_script(nullptr);
  corvane::dialogs::MessageBox::set_owner_window(nullptr);
  SetGameWindow(nullptr);
  bridge.reset();
  frm.reset();
  corvane::platform::process_pending_messages();
}

void WindowTest::StartWindow() {
  bridge->PrepareMainWindow();
  bridge->HidePonderItem();
  bridge->ShowUserTurnMarker();
  Game.ptp = 5;
  bridge->LoadControlPanel();
  ShowEngineIdle();
  bridge->ShowMainWindow();
  corvane::platform::process_pending_messages();
}

void WindowTest::Restart() {
  TearDown();
  Game = GameState{};
  frm = std::make_unique<FrmBoard>();
  bridge = std::make_unique<RecordingBridge>(*frm);
  SetGameWindow(bridge.get());
  corvane::dialogs::MessageBox::set_owner_window(frm.get());
  StartWindow();
}

void StoreSetting(const std::string& key, const std::string& value) {
  corvane::platform::write_setting("Corvane Chess", "Settings", key, value);
}

std::string StoredSetting(const std::string& key) {
  return corvane::platform::read_setting("Corvane Chess", "Settings", key, "(none)");
}
