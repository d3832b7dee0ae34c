// The open and save file dialogs, replaceable by a scripted answer in tests.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace corvane::platform {

enum class FileDialogMode { kOpen, kSave };

// Shows the dialog with its title and the one filter description (which
// matches every file); the chosen path, or "" when cancelled. The save
// dialog asks before it chooses an existing file.
std::string show_file_dialog(QWidget* owner, FileDialogMode mode, const std::string& title,
                             const std::string& filter_description);

// Tests answer the dialog instead of a user: the path chosen ("" cancels)
// and, when the save dialog's path names an existing file, whether to replace
// it. Without a replace answer the question is answered No, which cancels.
// nullptr restores the real dialog.
using FileDialogScript = std::function<std::string(FileDialogMode, const std::string& title)>;
using ReplaceFileScript = std::function<bool(const std::string& path)>;
void set_file_dialog_script(FileDialogScript script, ReplaceFileScript replace = nullptr);

}  // namespace corvane::platform
