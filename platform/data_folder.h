// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user data folder, where the program keeps what the user made (the
// games played): $XDG_DATA_HOME or ~/.local/share, then "corvane-chess",
// the folder name the settings store uses in the configuration folder.
#pragma once

#include <string>

namespace corvane::platform {

// The folder's path; it need not exist yet.
std::string data_folder();

// Creates the folder and every missing folder above it (mode 0700); true
// when the folder exists afterwards.
bool make_folders(const std::string& path);

}  // namespace corvane::platform
