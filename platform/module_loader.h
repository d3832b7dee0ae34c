// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a shared library by full path and finding its functions.
#pragma once

#include <string>

namespace corvane::platform {

// The folder holding the running program, with a trailing '/'.
std::string program_folder();
// nullptr when the file cannot be loaded. The handle is never released.
void* load_module(const std::string& path);
void* module_function(void* module, const char* name);

}  // namespace corvane::platform
