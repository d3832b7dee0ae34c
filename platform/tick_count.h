// SPDX-License-Identifier: GPL-3.0-or-later
// The millisecond tick count: a monotonic clock that wraps at 2^32.
#pragma once

#include <cstdint>

namespace corvane::platform {
uint32_t tick_count();
}  // namespace corvane::platform
