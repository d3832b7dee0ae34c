// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/file_name_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "platform/file_dialog.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace corvane::main_window {

namespace {

// Asks for a game file's name and lets each answer decide where the next dialog opens.
// ask_file_name() opens the dialog in starting_folder(), cleans the answer and stores its folder
// under this key, which starting_folder() reads on the next call. Reader and writer have to use
// the same key, or the folder is forgotten.
constexpr const char* kFolderKey = "GameFolder";

// The folder of the last game saved or loaded while it still exists, else
// the user's documents folder, else the home folder.
std::string starting_folder() {
  const QString stored = QString::fromStdString(
      platform::read_setting(platform::kProgramTitle, "Settings", kFolderKey, ""));
  if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored.toStdString();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return (QFileInfo(documents).isDir() ? documents : QDir::homePath()).toStdString();
}

}  // namespace

std::string ask_file_name(game::FileNameMode mode, const std::string& title, QWidget* owner) {
  std::string name = platform::show_file_dialog(owner,
                                                mode == game::FileNameMode::kSave
                                                    ? platform::FileDialogMode::kSave
                                                    : platform::FileDialogMode::kOpen,
                                                title,
                                                {{"All Files (*.*)", "*"},
                                                 {"PGN files (*.pgn)", "*.pgn"},
                                                 {"Tab-separated games (*.txt)", "*.txt"}},
                                                starting_folder());
  // NULs go first: one at the end would count as a non-blank and keep the blanks before it.
  name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
  const auto first = name.find_first_not_of(' ');
  // Covers an empty answer and one of blanks only; the stored folder stays as it was.
  if (first == std::string::npos) return {};
  // For "  a.pgn " first is 2 and the last non-blank is at 6, so 6 - 2 + 1 = 5 characters remain.
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  // absolutePath() resolves a relative name now, so the stored folder does not depend on a later
  // working directory.
  platform::write_setting(platform::kProgramTitle, "Settings", kFolderKey,
                          QFileInfo(QString::fromStdString(name)).absolutePath().toStdString());
  return name;
}

}  // namespace corvane::main_window
