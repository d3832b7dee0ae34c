// SPDX-License-Identifier: GPL-3.0-or-later
// An export of the engine library opened with dlopen, for the benches that
// drive it as the window program does; a missing one ends the process.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

template <typename T>
T library_symbol(void* library, const char* name) {
  void* address = dlsym(library, name);
  if (address == nullptr) {
    std::fprintf(stderr, "missing export %s\n", name);
    _exit(2);
  }
  return reinterpret_cast<T>(address);
}
