// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/environment.h"

#include <cstdlib>
#include <thread>

namespace corvane::platform {

std::optional<std::string> environment_variable(const char* name) {
  const char* value = std::getenv(name);
  // Unset stays distinct from set but empty, and a std::string must not be built from null.
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string number_of_processors() {
  if (auto set = environment_variable("NUMBER_OF_PROCESSORS")) return *set;
  // The library gives 0 when the count is unknown, and the result is then "0".
  return std::to_string(std::thread::hardware_concurrency());
}

}  // namespace corvane::platform
