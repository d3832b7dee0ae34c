// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/file_dialog_answers.h"

#include <fstream>
#include <vector>

#include "platform/file_dialog.h"

namespace corvane::monkey {

namespace {

// Writes a corrupted and an empty game file, then installs a script that answers each file dialog
// with a draw from the save list or the open list, by the dialog's mode. The script's lambdas copy
// the lists and pick, so they do not depend on this call's locals.
void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void answer_file_dialogs(const std::string& folder, std::function<int(int)> pick) {
  // Move lines numbered 1, 2, 4: the load stops at the third.
  write_file(folder + "/corrupted.txt",
             "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\tNc6\r\n4.\tBb5\ta6\r\n");
  write_file(folder + "/empty.txt", "");
  // Both lists hold these names, so that a load can find what an earlier save wrote.
  const std::vector<std::string> saved = {folder + "/game1.txt", folder + "/game2.txt"};
  const std::string cancelled;
  const std::vector<std::string> save_answers = {saved[0], saved[1], folder + "/no/folder.txt",
                                                 cancelled};
  const std::vector<std::string> open_answers = {
      saved[0], saved[1], folder + "/missing.txt", folder + "/corrupted.txt", folder + "/empty.txt",
      cancelled};
  corvane::platform::set_file_dialog_script(
      [=](corvane::platform::FileDialogMode mode, const std::string&) {
        const auto& answers =
            mode == corvane::platform::FileDialogMode::kSave ? save_answers : open_answers;
        // The index must stay below the chosen list's size: 0 to 3 for saving, 0 to 5 for opening.
        return answers[pick(static_cast<int>(answers.size()))];
      },
      [=](const std::string&) { return pick(2) == 0; });
}

}  // namespace corvane::monkey
