// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace corvane::platform {

namespace {

// QSoundEffect decodes its file once and plays from memory, on the audio
// system's own thread: play() only starts it. An effect keeps the device
// it was made for, so with no output device none is made, and nothing
// warns of the missing device at every move.
class SoundEffects final : public SoundSink {
 public:
  void load(const std::vector<std::string>& paths) override {
    effects_.clear();
    if (QMediaDevices::defaultAudioOutput().isNull()) return;
    for (const std::string& path : paths) {
      auto& effect = effects_.emplace_back(std::make_unique<QSoundEffect>());
      effect->setSource(QUrl("qrc" + QString::fromStdString(path)));
      effect->setMuted(muted_);
    }
  }
  void play(size_t index) override {
    if (index < effects_.size()) effects_[index]->play();
  }
  void set_muted(bool muted) override {
    muted_ = muted;
    for (const auto& effect : effects_) effect->setMuted(muted);
  }

 private:
  std::vector<std::unique_ptr<QSoundEffect>> effects_;
  bool muted_ = false;
};

}  // namespace

std::unique_ptr<SoundSink> make_sound_output() { return std::make_unique<SoundEffects>(); }

}  // namespace corvane::platform
