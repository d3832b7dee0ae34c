// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/nnue/embedded_bytes.h"
#include "engine/nnue/network.h"
#include "engine/nnue/network_file.h"

namespace corvane::engine::nnue {

namespace {

std::unique_ptr<Network> unpack_embedded() {
  auto net = std::make_unique<Network>();
  if (!read_network({embedded_network_bytes, embedded_network_bytes_size}, *net)) {
    // The build put in a file of another shape: nothing can evaluate.
    std::fputs("corvane: the built-in network does not fit this build\n", stderr);
    std::abort();
  }
  return net;
}

}  // namespace

const Network& embedded_network() {
  static const std::unique_ptr<Network> net = unpack_embedded();
  return *net;
}

}  // namespace corvane::engine::nnue
