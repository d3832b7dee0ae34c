// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/game_sounds.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "platform/program_title.h"
#include "platform/settings_store.h"
#include "platform/sound_output.h"

namespace corvane::main_window {

namespace {

// In the order of GameSound: the sink plays a sound by its index here.
constexpr std::array<const char*, 5> kSoundFiles = {":/sound/move.wav", ":/sound/capture.wav",
                                                    ":/sound/check.wav", ":/sound/game_end.wav",
                                                    ":/sound/low_time.wav"};
// Ties the table's length to the enumeration: with five files kLowTime must have the value 4, or
// the build stops.
static_assert(static_cast<size_t>(game::GameSound::kLowTime) + 1 == kSoundFiles.size());

}  // namespace

GameSounds::GameSounds(QMenu& options_menu, QWidget& window,
                       std::unique_ptr<platform::SoundSink> sink)
    : QObject(&window), window_(window), sink_(std::move(sink)) {
  // The order handed over here fixes the indices that play() passes to the sink.
  sink_->load(std::vector<std::string>(kSoundFiles.begin(), kSoundFiles.end()));
  sound_action_ = options_menu.addAction("Sound");
  sound_action_->setCheckable(true);
  // triggered fires when the user picks the entry, not on setChecked(), so restoring the tick
  // below writes no setting.
  connect(sound_action_, &QAction::triggered, this, &GameSounds::choose_sound);
  // Only "0" means off; a missing or unexpected value leaves the sound on.
  const bool on =
      platform::read_setting(platform::kProgramTitle, "Settings", kSoundKey, "1") != "0";
  sound_action_->setChecked(on);
  sink_->set_muted(!on);
}

// Defined here because the unique_ptr needs the complete SoundSink type to delete it, and the
// header only declares that class.
GameSounds::~GameSounds() = default;

void GameSounds::play(game::GameSound sound) {
  if (!sound_action_->isChecked() || window_.isMinimized()) return;
  sink_->play(static_cast<size_t>(sound));
}

void GameSounds::choose_sound(bool on) {
  sound_action_->setChecked(on);
  platform::write_setting(platform::kProgramTitle, "Settings", kSoundKey, on ? "1" : "0");
  sink_->set_muted(!on);
}

}  // namespace corvane::main_window
