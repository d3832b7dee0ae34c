// The text of the help panel that "Help" shows.
#pragma once

#include <string>

namespace corvane::main_window {

// Ends with "  Good luck. Have a fun.", two line breaks and the signature
// line, whose name is set when the program is built (CORVANE_SIGNATURE).
std::string welcome_text();

}  // namespace corvane::main_window
