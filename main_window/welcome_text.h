// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the help panel that "Help" shows: the welcome text, and the
// page of keys and commands behind its "Keys" button.
#pragma once

#include <string>

namespace corvane::main_window {

// Ends with "  Good luck. Have a fun.", two line breaks and the signature
// line, whose name is set when the program is built (CORVANE_SIGNATURE).
std::string welcome_text();

// Rich text: a table of every key the window answers and what it does,
// the mouse's buttons, and the Options entries without a key.
std::string keys_text();

}  // namespace corvane::main_window
