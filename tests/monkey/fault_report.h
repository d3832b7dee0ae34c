// SPDX-License-Identifier: GPL-3.0-or-later
// What a run reports when it cannot carry on by itself: a crash (a fatal
// signal) or a window that stops answering. Either way the report names the
// seed and the action that reproduce it, and the process ends.
#pragma once

#include <atomic>
#include <cstdint>

namespace corvane::monkey {

struct RunProgress {
  uint64_t seed = 0;
  std::atomic<long> action{0};           // index of the action last begun
  std::atomic<int64_t> last_tick_ms{0};  // steady clock, at the monkey's last turn
};

// Prints the crash report on a fatal signal, then lets the signal end the
// process as it would have.
void report_crashes(const RunProgress& progress);

// From a thread of its own: when the monkey has had no turn for
// silent_seconds, prints a fault report and ends the process with status 3.
void watch_for_silence(const RunProgress& progress, int silent_seconds);

int64_t steady_milliseconds();

}  // namespace corvane::monkey
