// Opening a web address in the user's browser, never through a shell.
#pragma once

#include <string>

namespace corvane::platform {
bool open_url(const std::string& address);
}  // namespace corvane::platform
