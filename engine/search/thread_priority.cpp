// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/thread_priority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace corvane::engine {

namespace {
// Enough for the scheduler to prefer a waking thread of normal priority,
// little enough that the search keeps its share on a machine at rest.
constexpr int kNiceSteps = 5;
}  // namespace

void lower_this_thread_priority() {
#if defined(__linux__)
  // On Linux a thread has its own nice value, addressed by its thread id.
  const id_t thread = static_cast<id_t>(syscall(SYS_gettid));
  const int current = getpriority(PRIO_PROCESS, thread);
  setpriority(PRIO_PROCESS, thread, current + kNiceSteps);
#endif
}

}  // namespace corvane::engine
