// SPDX-License-Identifier: GPL-3.0-or-later
// The network's file form: a tag, the first-layer width, then the weights
// in the order of Network, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/nnue/network.h"

namespace corvane::engine::nnue {

// The exact size of a file for this build's shape.
inline constexpr size_t kNetworkFileSize = 8 + 2 * (kInputs * kWidth + kWidth + 2 * kWidth) + 4;

// False (and net unchanged) when the bytes are not a network of this shape.
bool read_network(std::span<const uint8_t> bytes, Network& net);
std::vector<uint8_t> write_network(const Network& net);

}  // namespace corvane::engine::nnue
