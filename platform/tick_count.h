// The millisecond tick count: a monotonic clock that wraps at 2^32.
#pragma once

#include <cstdint>

namespace Platform {
uint32_t TickCount();
}
