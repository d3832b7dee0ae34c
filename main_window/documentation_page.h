// SPDX-License-Identifier: GPL-3.0-or-later
// Where the README page installed with the program lies.
#pragma once

#include <string>

namespace corvane::main_window {

// The README page for a program in program_folder (ending in '/'): the
// installed one (<prefix>/share/doc/corvane-chess/README.html beside
// <prefix>/libexec/corvane-chess/), else the build tree's (doc/ beside
// bin/); the installed path when neither exists.
std::string documentation_page(const std::string& program_folder);

}  // namespace corvane::main_window
