// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file's whole contents so that a reader, a crash or a power
// cut finds either the old contents or the new, never a mixture.
#pragma once

#include <string>
#include <string_view>

namespace corvane::platform {

// Writes text to a temporary file beside path, flushes it to the disk
// (fsync), renames it over path and flushes the folder. False when any step
// fails: then the file at path is as it was and no temporary file is left.
bool replace_file(const std::string& path, std::string_view text);

}  // namespace corvane::platform
