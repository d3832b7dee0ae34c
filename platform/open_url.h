// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a web address, or a page of the installed documentation, in the
// user's browser, never through a shell.
#pragma once

#include <string>

namespace corvane::platform {
bool open_url(const std::string& address);
// An HTML page on this machine; refused unless path names an existing
// regular file ending in ".html", so no other kind of file is handed to
// whatever the desktop would run for it.
bool open_local_page(const std::string& path);
}  // namespace corvane::platform
