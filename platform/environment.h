// SPDX-License-Identifier: GPL-3.0-or-later
// The process environment.
#pragma once

#include <optional>
#include <string>

namespace corvane::platform {

std::optional<std::string> environment_variable(const char* name);
// NUMBER_OF_PROCESSORS as it stands when set (a number or not); otherwise
// the number of processors the system reports, as decimal text.
std::string number_of_processors();

}  // namespace corvane::platform
