// Loading a shared library by full path and finding its functions.
#pragma once

#include <string>

namespace Platform {

// The folder holding the running program, with a trailing '/'.
std::string ProgramFolder();
// nullptr when the file cannot be loaded. The handle is never released.
void* LoadModule(const std::string& path);
void* ModuleFunction(void* module, const char* name);

}  // namespace Platform
