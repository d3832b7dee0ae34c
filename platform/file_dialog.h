// The open and save file dialogs, replaceable by a scripted answer in tests.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace Platform {

enum class FileDialogMode { Open, Save };

// Shows the dialog with its title and the one filter description (which
// matches every file); the chosen path, or "" when cancelled.
std::string ShowFileDialog(QWidget* owner, FileDialogMode mode, const std::string& title,
                           const std::string& filterDescription);

// Tests answer the dialog instead of a user; nullptr restores the real one.
using FileDialogScript = std::function<std::string(FileDialogMode, const std::string& title)>;
void SetFileDialogScript(FileDialogScript script);

}  // namespace Platform
