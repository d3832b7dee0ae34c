// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds and the Options entry "Sound", beside the designed
// entries: on by default, the choice kept in the per-user settings store.
// Nothing is played while the choice is off or the window is minimised.
#pragma once

#include <QObject>
#include <memory>

#include "game/game_sound.h"

class QAction;
class QMenu;
class QWidget;

namespace corvane::platform {
class SoundSink;
}

namespace corvane::main_window {

// A child of the main window, which it watches for being minimised.
class GameSounds final : public QObject {
  Q_OBJECT

 public:
  // Adds the entry at the end of options_menu, ticked as stored, and loads
  // every sound into sink once.
  GameSounds(QMenu& options_menu, QWidget& window, std::unique_ptr<platform::SoundSink> sink);
  ~GameSounds() override;

  // Starts the sound and returns at once.
  void play(game::GameSound sound);
  // Ticks the entry, stores the choice, and while off mutes the sink, so
  // that a sound still playing stops too.
  void choose_sound(bool on);

  QAction* sound_action() const { return sound_action_; }

 private:
  QWidget& window_;
  std::unique_ptr<platform::SoundSink> sink_;
  QAction* sound_action_ = nullptr;
};

// The settings key of the sound choice, "1" or "0".
inline constexpr const char* kSoundKey = "Sound";

}  // namespace corvane::main_window
