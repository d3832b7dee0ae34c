// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save file dialogs, replaceable by a scripted answer in tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace corvane::platform {

enum class FileDialogMode { kOpen, kSave };

// An entry of the dialog's filter list: the text shown ("PGN files
// (*.pgn)") and the pattern of the names it lists ("*.pgn").
struct FileFilter {
  std::string description;
  std::string pattern;
};

// Shows the dialog with its title and the filters, the first one chosen,
// opened in folder; the chosen path, or "" when cancelled. The save dialog adds the
// extension of the chosen filter to a name typed without one (not for a
// filter of any extension), and asks before it chooses an existing file.
std::string show_file_dialog(QWidget* owner, FileDialogMode mode, const std::string& title,
                             const std::vector<FileFilter>& filters, const std::string& folder);

// Tests answer the dialog instead of a user: the path chosen ("" cancels)
// and, when the save dialog's path names an existing file, whether to replace
// it. Without a replace answer the question is answered No, which cancels.
// nullptr restores the real dialog.
using FileDialogScript = std::function<std::string(FileDialogMode, const std::string& title)>;
using ReplaceFileScript = std::function<bool(const std::string& path)>;
void set_file_dialog_script(FileDialogScript script, ReplaceFileScript replace = nullptr);

}  // namespace corvane::platform
