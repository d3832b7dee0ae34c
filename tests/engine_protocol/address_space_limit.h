// SPDX-License-Identifier: GPL-3.0-or-later
// While one lives, the process may map only so many bytes more than it has
// mapped already: a larger allocation fails as it would on a machine
// without the memory, and nothing this large is ever taken from the
// machine the tests run on.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstddef>
#include <cstdio>

class AddressSpaceLimit {
 public:
  // AddressSanitizer stops the process when a mapping of its own fails,
  // instead of letting an allocation fail.
#if defined(CORVANE_SANITIZE)
  static constexpr bool kWorks = false;
#else
  static constexpr bool kWorks = true;
#endif

  explicit AddressSpaceLimit(size_t room) {
    EXPECT_EQ(getrlimit(RLIMIT_AS, &saved_), 0);
    rlimit limit = saved_;
    limit.rlim_cur = mapped_bytes() + room;
    EXPECT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  }
  ~AddressSpaceLimit() { EXPECT_EQ(setrlimit(RLIMIT_AS, &saved_), 0); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  static size_t mapped_bytes() {
    size_t kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
      bool found = false;
      for (char line[128]; !found && std::fgets(line, sizeof line, status);)
        found = std::sscanf(line, "VmSize: %zu kB", &kib) == 1;
      std::fclose(status);
    }
    EXPECT_GT(kib, 0u) << "the process's mapped size is not known";
    return kib * 1024;
  }

  rlimit saved_{};
};
