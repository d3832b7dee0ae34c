// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds in the window: the "Sound" entry after every other
// option, each sound played from its own file without holding up the
// window, none while the choice is off or the window is minimised, the
// choice kept across a restart, and the real output on a machine without
// an audio device.
#include "main_window/game_sounds.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QtEndian>

#include "game/engine_reactions.h"
#include "game/game_control.h"
#include "platform/message_pump.h"
#include "platform/sound_output.h"
#include "tests/main_window/window_fixture.h"

using corvane::game::GameSound;

namespace {

class GameSoundsTest : public WindowTest {
 protected:
  QAction* sound_action() const { return window_->sounds()->sound_action(); }
  // The file of each sound the window played since the last call.
  std::vector<std::string> take_played() {
    std::vector<std::string> files;
    for (size_t index : sound_sink_.played)
      files.push_back(index < sound_sink_.loaded.size() ? sound_sink_.loaded[index] : "(none)");
    sound_sink_.played.clear();
    return files;
  }
};

constexpr struct {
  GameSound sound;
  const char* file;
} kSounds[] = {{GameSound::kMove, ":/sound/move.wav"},
               {GameSound::kCapture, ":/sound/capture.wav"},
               {GameSound::kCheck, ":/sound/check.wav"},
               {GameSound::kGameEnd, ":/sound/game_end.wav"},
               {GameSound::kLowTime, ":/sound/low_time.wav"}};

// The length in seconds of a 16-bit mono WAV file at 44.1 kHz with sound
// in it, or -1 when the bytes are not such a file.
double wav_seconds(const QByteArray& bytes) {
  const auto field = [&](int at, int size) -> uint32_t {
    if (at + size > bytes.size()) return 0;
    return size == 2 ? qFromLittleEndian<uint16_t>(bytes.constData() + at)
                     : qFromLittleEndian<uint32_t>(bytes.constData() + at);
  };
  if (!bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt " || field(20, 2) != 1 ||
      field(22, 2) != 1 || field(24, 4) != 44100 || field(34, 2) != 16 ||
      bytes.mid(36, 4) != "data")
    return -1;
  const uint32_t data_bytes = field(40, 4);
  if (44 + static_cast<qsizetype>(data_bytes) != bytes.size()) return -1;
  int peak = 0;
  for (uint32_t i = 0; i < data_bytes; i += 2)
    peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(field(44 + i, 2)))));
  // Heard, and with room below full scale.
  if (peak < 3000 || peak > 30000) return -1;
  return data_bytes / 2 / 44100.0;
}

TEST_F(GameSoundsTest, SoundEntryComesLastTickedAndEveryFileIsLoadedOnce) {
  start_window();
  const QList<QAction*> entries = window_->options_menu()->actions();
  ASSERT_FALSE(entries.isEmpty());
  EXPECT_EQ(entries.back(), sound_action());
  EXPECT_EQ(sound_action()->text(), "Sound");
  EXPECT_TRUE(sound_action()->isCheckable());
  EXPECT_TRUE(sound_action()->isChecked());
  EXPECT_FALSE(sound_sink_.muted);

  std::vector<std::string> files;
  for (const auto& sound : kSounds) files.push_back(sound.file);
  EXPECT_EQ(sound_sink_.loaded, files);
  for (const auto& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    QFile file(sound.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const double seconds = wav_seconds(file.readAll());
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 1.5);
  }
}

TEST_F(GameSoundsTest, EachSoundPlaysItsFileWhileTheWindowGoesOn) {
  start_window();
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(0);
  QElapsedTimer clock;
  clock.start();
  for (const auto& sound : kSounds) {
    const int before = ticks;
    bridge_->play_sound(sound.sound);
    EXPECT_EQ(take_played(), std::vector<std::string>{sound.file});
    corvane::platform::process_pending_messages();
    EXPECT_GT(ticks, before) << sound.file;
  }
  EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(GameSoundsTest, AMoveOnTheBoardSoundsThroughTheWindow) {
  start_window();
  click_on_board(*window_, square_centre(5, 7));
  click_on_board(*window_, square_centre(5, 5));
  ASSERT_EQ(game().shown_ply, 1);
  EXPECT_EQ(take_played(), std::vector<std::string>{":/sound/move.wav"});
}

TEST_F(GameSoundsTest, NothingPlaysWhileOffOrMinimised) {
  start_window();
  sound_action()->trigger();
  EXPECT_FALSE(sound_action()->isChecked());
  EXPECT_EQ(stored_setting("Sound"), "0");
  EXPECT_TRUE(sound_sink_.muted);
  for (const auto& sound : kSounds) bridge_->play_sound(sound.sound);
  EXPECT_TRUE(take_played().empty());

  sound_action()->trigger();
  EXPECT_EQ(stored_setting("Sound"), "1");
  EXPECT_FALSE(sound_sink_.muted);
  bridge_->play_sound(GameSound::kCheck);
  EXPECT_EQ(take_played(), std::vector<std::string>{":/sound/check.wav"});

  window_->showMinimized();
  corvane::platform::process_pending_messages();
  ASSERT_TRUE(window_->isMinimized());
  for (const auto& sound : kSounds) bridge_->play_sound(sound.sound);
  EXPECT_TRUE(take_played().empty());
  window_->showNormal();
  corvane::platform::process_pending_messages();
  bridge_->play_sound(GameSound::kCapture);
  EXPECT_EQ(take_played(), std::vector<std::string>{":/sound/capture.wav"});
}

TEST_F(GameSoundsTest, TheChoiceIsKeptAcrossARestart) {
  start_window();
  sound_action()->trigger();
  sound_sink_ = {};
  restart();
  EXPECT_FALSE(sound_action()->isChecked());
  EXPECT_TRUE(sound_sink_.muted);
  bridge_->play_sound(GameSound::kMove);
  EXPECT_TRUE(take_played().empty());

  sound_action()->trigger();
  restart();
  EXPECT_TRUE(sound_action()->isChecked());
  EXPECT_FALSE(sound_sink_.muted);
}

TEST_F(GameSoundsTest, AStoredValueOtherThanOffLeavesTheSoundOn) {
  for (const char* stored : {"", "yes", "2", "off"}) {
    SCOPED_TRACE(stored);
    store_setting("Sound", stored);
    restart();
    EXPECT_TRUE(sound_action()->isChecked());
  }
}

// The real output, on whatever this machine has (on the test machines no
// audio device and no sound server): every sound starts at once and the
// window's messages keep flowing while they would sound.
TEST_F(GameSoundsTest, TheRealOutputNeverHoldsUpTheWindow) {
  corvane::game::GameControl control{corvane::game::react_to_engine_output};
  corvane::main_window::MainWindow window(control, corvane::platform::make_sound_output());
  window.show();
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(10);
  for (const auto& sound : kSounds) {
    QElapsedTimer clock;
    clock.start();
    window.sounds()->play(sound.sound);
    EXPECT_LT(clock.elapsed(), 250) << sound.file;
  }
  const int before = ticks;
  corvane::platform::process_messages_for(300);
  EXPECT_GE(ticks - before, 5);
}

}  // namespace
