// SPDX-License-Identifier: GPL-3.0-or-later
// Short sounds: each loaded once, then played by its index without waiting
// for it to be heard. The window plays through the SoundSink interface, so
// that tests can hand it a fake; make_sound_output gives the real one.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace corvane::platform {

class SoundSink {
 public:
  virtual ~SoundSink() = default;
  // The sounds at these resource paths (":/sound/move.wav"), each played
  // later by its index in the list.
  virtual void load(const std::vector<std::string>& paths) = 0;
  // Starts the sound and returns at once; an index out of range, or a
  // sound that cannot be played, plays nothing.
  virtual void play(size_t index) = 0;
  // While muted nothing is heard, not even a sound already playing.
  virtual void set_muted(bool muted) = 0;
};

// The system's default audio output through Qt Multimedia. Without an
// output device or a sound server it plays nothing, and never waits.
std::unique_ptr<SoundSink> make_sound_output();

}  // namespace corvane::platform
