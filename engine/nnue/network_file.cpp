// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/nnue/network_file.h"

#include <cstring>

namespace corvane::engine::nnue {

namespace {

constexpr uint8_t kTag[4] = {'C', 'V', 'N', '1'};

// Reads forward without bounds checks; read_network must have checked the size first.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  // Lowest byte first whatever the host's byte order: 0, 1, 0, 0 reads as 256.
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(bytes_[at_++]) << (8 * i);
    return v;
  }
  int16_t i16() {
    // Joined unsigned, then converted, so the bytes 255, 255 give -1.
    const uint16_t v = uint16_t(bytes_[at_] | (bytes_[at_ + 1] << 8));
    at_ += 2;
    return int16_t(v);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void put_i16(std::vector<uint8_t>& out, int16_t v) {
  out.push_back(uint8_t(uint16_t(v)));
  out.push_back(uint8_t(uint16_t(v) >> 8));
}

}  // namespace

bool read_network(std::span<const uint8_t> bytes, Network& net) {
  // The exact size is tested first, so the tag comparison and all later reads stay inside bytes.
  if (bytes.size() != kNetworkFileSize || std::memcmp(bytes.data(), kTag, 4) != 0) return false;
  Reader in(bytes.subspan(4));
  // The last check that can fail; net is written only after it.
  if (in.u32() != uint32_t(kWidth)) return false;
  // This order must match write_network, since nothing in the file marks where one table ends.
  for (auto& row : net.feature_weights)
    for (int16_t& w : row) w = in.i16();
  for (int16_t& b : net.feature_bias) b = in.i16();
  for (int16_t& w : net.output_weights) w = in.i16();
  net.output_bias = int32_t(in.u32());
  return true;
}

std::vector<uint8_t> write_network(const Network& net) {
  std::vector<uint8_t> out(kTag, kTag + 4);
  out.reserve(kNetworkFileSize);
  put_u32(out, kWidth);
  for (const auto& row : net.feature_weights)
    for (int16_t w : row) put_i16(out, w);
  for (int16_t b : net.feature_bias) put_i16(out, b);
  for (int16_t w : net.output_weights) put_i16(out, w);
  put_u32(out, uint32_t(net.output_bias));
  return out;
}

}  // namespace corvane::engine::nnue
