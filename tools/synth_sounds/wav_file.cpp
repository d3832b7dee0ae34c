// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// WAV fields are little-endian whatever the machine.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  // Low byte first: 44100 is 0xAC44, so as four bytes it goes out as 44 AC 00 00 in hex.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWavFile(const std::string& path, const Samples& samples) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36.
  PutLittleEndian(bytes, 36 + data_bytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);  // format chunk size
  PutLittleEndian(bytes, 1, 2);   // PCM
  PutLittleEndian(bytes, 1, 2);   // one channel
  PutLittleEndian(bytes, kSampleRate, 4);
  PutLittleEndian(bytes, kSampleRate * 2, 4);  // bytes per second
  PutLittleEndian(bytes, 2, 2);                // bytes per frame
  PutLittleEndian(bytes, 16, 2);               // bits per sample
  bytes += "data";
  PutLittleEndian(bytes, data_bytes, 4);
  for (double sample : samples) {
    // Clamping first keeps the product within -32767 to 32767, so it fits int16_t; -1.0 becomes
    // -32767, stored as 0x8001.
    const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
    PutLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state that write does not clear, so this test
  // reports it too.
  return static_cast<bool>(file);
}
