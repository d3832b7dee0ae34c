// SPDX-License-Identifier: GPL-3.0-or-later
// The program's title: the application name its settings are stored under
// and the title of a message box given none.
#pragma once

namespace corvane::platform {
inline constexpr const char* kProgramTitle = "Corvane Chess";
}  // namespace corvane::platform
