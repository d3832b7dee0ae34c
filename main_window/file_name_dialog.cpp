/*
 * Asks for a file name through the platform dialog and trims it, returning an empty string for no
 * name or an unknown mode.
 */
#include "main_window/file_name_dialog.h"

#include <algorithm>

#include "platform/file_dialog.h"

namespace corvane::main_window {

std::string ask_file_name(int16_t mode, const std::string& title, QWidget* owner) {
  if (mode != kOpenFileDialog && mode != kSaveFileDialog) return {};
  std::string name = platform::show_file_dialog(
      owner,
      mode == kSaveFileDialog ? platform::FileDialogMode::kSave : platform::FileDialogMode::kOpen,
      title, {{"All Files (*.*)", "*"}, {"PGN files (*.pgn)", "*.pgn"}});
  name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // For "  a.pgn " first is 2 and the last non-space 6, giving length 5.
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace corvane::main_window
