// SPDX-License-Identifier: GPL-3.0-or-later
// A sound as samples, and its WAV file: 16-bit PCM, one channel.
#pragma once

#include <string>
#include <vector>

inline constexpr int kSampleRate = 44100;

// Samples from -1 to 1 at kSampleRate.
using Samples = std::vector<double>;

// Writes samples as a WAV file, each rounded to 16 bits and clipped to
// the range; returns false when the file cannot be written.
bool WriteWavFile(const std::string& path, const Samples& samples);
