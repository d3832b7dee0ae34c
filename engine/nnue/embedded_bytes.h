// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of default_network.bin, put into the library at build time.
#pragma once

#include <cstddef>

namespace corvane::engine::nnue {

extern const unsigned char embedded_network_bytes[];
extern const size_t embedded_network_bytes_size;

}  // namespace corvane::engine::nnue
