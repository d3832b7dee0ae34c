// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/table_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/search/thread_priority.h"

namespace corvane::engine {

namespace {

// The tables are probed at random: on 2 MiB pages far fewer probes miss the
// address cache than on the 4 KiB ones.
constexpr size_t kLargePage = size_t(2) << 20;
// A table takes one zeroing thread per this much: starting a thread costs
// more than zeroing a small table. Four threads zero a large table about
// as fast as the memory takes it (2 GiB: 1.5 s on one, 70 ms on four, 45 ms
// on eight); more would only crowd out the thread that serves the window.
constexpr size_t kBytesPerZeroingThread = size_t(64) << 20;
constexpr size_t kMostZeroingThreads = 4;

// What the machine can give without swapping (Linux's MemAvailable); the
// most there is when it does not say.
size_t available_bytes() {
  std::FILE* meminfo = std::fopen("/proc/meminfo", "r");
  if (meminfo == nullptr) return SIZE_MAX;
  size_t kib = 0;
  bool found = false;
  for (char line[128]; !found && std::fgets(line, sizeof line, meminfo);)
    found = std::sscanf(line, "MemAvailable: %zu kB", &kib) == 1;
  std::fclose(meminfo);
  return found ? kib * 1024 : SIZE_MAX;
}

// The allocator gives memory it has not got (overcommit) and the machine
// runs out once it is written; so a table must also leave an eighth of the
// memory available for the program and everything else on the machine.
// Tables zeroed before count as used by then.
bool leaves_enough(size_t bytes) {
  const size_t available = available_bytes();
  return bytes <= available - available / 8;
}

void* allocate(size_t bytes) {
  const size_t alignment = bytes >= kLargePage ? kLargePage : 64;
  void* memory = std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (memory && alignment == kLargePage) madvise(memory, bytes, MADV_HUGEPAGE);
#endif
  return memory;
}

}  // namespace

void TableMemoryRelease::operator()(void* memory) const { std::free(memory); }

TableMemory allocate_table_memory(size_t& bytes, size_t floor) {
  for (;;) {
    const bool at_floor = bytes <= floor;
    if (at_floor || leaves_enough(bytes)) {
      if (void* memory = allocate(bytes)) {
        zero_table_memory(memory, bytes);
        return TableMemory(memory);
      }
    }
    if (at_floor) return nullptr;
    bytes = std::max(bytes / 2, floor);
  }
}

void zero_table_memory(void* memory, size_t bytes) {
  char* const base = static_cast<char*>(memory);
  const size_t parts = std::clamp<size_t>(
      bytes / kBytesPerZeroingThread, 1,
      std::min<size_t>(kMostZeroingThreads, std::max(1u, std::thread::hardware_concurrency())));
  const size_t part = (bytes / parts + 63) / 64 * 64;
  const auto zero_part = [base, bytes, part](size_t i) {
    const size_t from = i * part;
    if (from < bytes) std::memset(base + from, 0, std::min(part, bytes - from));
  };
  std::vector<std::thread> helpers;
  helpers.reserve(parts);
  size_t next = 1;
  try {
    // Below the caller's priority, so that they leave a processor to the
    // thread that serves the window program.
    for (; next < parts; ++next)
      helpers.emplace_back([&zero_part, next] {
        lower_this_thread_priority();
        zero_part(next);
      });
  } catch (const std::system_error&) {
    // No thread to be had (a process limit): this one zeroes the rest.
  }
  for (size_t i = next; i < parts; ++i) zero_part(i);
  zero_part(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace corvane::engine
