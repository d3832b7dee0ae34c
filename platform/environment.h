// The process environment.
#pragma once

#include <optional>
#include <string>

namespace Platform {

std::optional<std::string> EnvironmentVariable(const char* name);
// NUMBER_OF_PROCESSORS as it stands when set (a number or not); otherwise
// the number of processors the system reports, as decimal text.
std::string NumberOfProcessors();

}  // namespace Platform
