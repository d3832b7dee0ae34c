#include "platform/environment.h"

#include <cstdlib>
#include <thread>

namespace Platform {

std::optional<std::string> EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string NumberOfProcessors() {
  if (auto set = EnvironmentVariable("NUMBER_OF_PROCESSORS")) return *set;
  return std::to_string(std::thread::hardware_concurrency());
}

}  // namespace Platform
