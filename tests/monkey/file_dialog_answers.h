// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted stand-in for the open and save dialogs: each question gets a
// random answer among a few names in a private folder (games saved earlier,
// a file that does not exist, a corrupted and an empty game file, a folder
// that does not exist) or is cancelled.
#pragma once

#include <functional>
#include <string>

namespace corvane::monkey {

// Prepares the folder's files and answers the dialogs from then on; pick(n)
// must return a random number in 0..n-1.
void answer_file_dialogs(const std::string& folder, std::function<int(int)> pick);

}  // namespace corvane::monkey
