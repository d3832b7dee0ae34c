// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store: text values addressed by application,
// section and key. Keys (and sections) compare without regard to case. The
// store is a file in the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config, then "corvane-chess/settings.ini").
#pragma once

#include <string>

namespace corvane::platform {

// The stored value, or fallback when there is none or it cannot be read.
std::string read_setting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback);
// Stores the value at once; a failing write is ignored.
void write_setting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value);
// Path of the store file (for tests and the README).
std::string settings_file_path();

}  // namespace corvane::platform
