// Opening a web address in the user's browser, never through a shell.
#pragma once

#include <string>

namespace Platform {
bool OpenUrl(const std::string& address);
}
