// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_designs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// A fixed-seed generator, so that the files come out the same on every run.
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
  }

 private:
  uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

// One partial: a sine at frequency, its level, and how fast it dies away.
struct Partial {
  double frequency;
  double level;
  double decay_seconds;
};

// Adds damped sines starting at start (seconds), each reaching its level
// after a short attack that keeps the onset from clicking.
void AddStrike(Samples& out, double start, double attack_seconds,
               std::initializer_list<Partial> partials) {
  const size_t first = SampleCount(start);
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    const double attack = std::min(1.0, t / attack_seconds);
    for (const Partial& p : partials)
      out[i] +=
          attack * p.level * std::exp(-t / p.decay_seconds) * std::sin(kTwoPi * p.frequency * t);
  }
}

// Adds a burst of noise, smoothed by a one-pole low-pass (smoothing near 1
// is duller), that dies away in decay_seconds: the knock of wood on wood.
void AddKnock(Samples& out, double start, double level, double decay_seconds, double smoothing,
              Noise& noise) {
  const size_t first = SampleCount(start);
  double filtered = 0.0;
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    filtered = smoothing * filtered + (1.0 - smoothing) * noise.Next();
    out[i] += level * std::exp(-t / decay_seconds) * filtered;
  }
}

// Scales the sound to peak at level and fades its last milliseconds to
// silence, so that it neither clips nor ends with a click.
Samples Finished(Samples samples, double level) {
  double peak = 0.0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  const size_t fade = std::min(samples.size(), SampleCount(0.012));
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t left = samples.size() - 1 - i;
    const double tail = left < fade ? static_cast<double>(left) / fade : 1.0;
    samples[i] *= (peak > 0.0 ? level / peak : 0.0) * tail;
  }
  return samples;
}

// A wooden click: a low body resonance under a short, dull knock.
void AddClick(Samples& out, double start, double pitch, double brightness, Noise& noise) {
  AddStrike(out, start, 0.0006,
            {{pitch, 1.0, 0.018},
             {pitch * 2.3, 0.45 * brightness, 0.009},
             {pitch * 4.1, 0.2 * brightness, 0.005}});
  AddKnock(out, start, 0.6 * brightness, 0.004, 0.75 - 0.25 * brightness, noise);
}

// A bell-like note with the inharmonic partials of a small chime.
void AddChime(Samples& out, double start, double frequency, double level, double decay_seconds) {
  AddStrike(out, start, 0.003,
            {{frequency, level, decay_seconds},
             {frequency * 2.76, 0.35 * level, decay_seconds / 3},
             {frequency * 5.40, 0.12 * level, decay_seconds / 6}});
}

}  // namespace

Samples MoveSound() {
  Noise noise;
  Samples out(SampleCount(0.12));
  AddClick(out, 0.0, 520.0, 0.6, noise);
  return Finished(out, 0.45);
}

Samples CaptureSound() {
  Noise noise;
  Samples out(SampleCount(0.2));
  AddClick(out, 0.0, 700.0, 1.0, noise);
  AddClick(out, 0.065, 760.0, 1.0, noise);
  return Finished(out, 0.5);
}

Samples CheckSound() {
  Samples out(SampleCount(0.65));
  AddChime(out, 0.0, 880.0, 0.8, 0.22);    // A5
  AddChime(out, 0.13, 1174.66, 1.0, 0.3);  // D6
  return Finished(out, 0.4);
}

Samples GameEndSound() {
  Samples out(SampleCount(1.3));
  const double notes[] = {523.25, 659.26, 783.99, 1046.5};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i)
    AddChime(out, 0.14 * i, notes[i], i == 3 ? 1.0 : 0.7, i == 3 ? 0.45 : 0.2);
  return Finished(out, 0.4);
}

Samples LowTimeSound() {
  Samples out(SampleCount(0.32));
  for (double start : {0.0, 0.16}) {
    const size_t first = SampleCount(start), length = SampleCount(0.09);
    for (size_t i = 0; i < length && first + i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // A sine swelling in and out over the beep, without an edge at either end.
      const double envelope = std::sin(std::numbers::pi * static_cast<double>(i) / length);
      out[first + i] += envelope * envelope * std::sin(kTwoPi * 987.77 * t);  // B5
    }
  }
  return Finished(out, 0.35);
}
