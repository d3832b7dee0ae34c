// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace corvane::platform {

std::string program_folder() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string full(path, static_cast<size_t>(n));
  return full.substr(0, full.rfind('/') + 1);
}

void* load_module(const std::string& path) {
  // A path without a slash would make dlopen search the library path.
  if (path.find('/') == std::string::npos) return nullptr;
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* module_function(void* module, const char* name) {
  return module ? dlsym(module, name) : nullptr;
}

}  // namespace corvane::platform
