#include "platform/file_dialog.h"

#include <QFileDialog>

namespace Platform {
namespace {
FileDialogScript script;
}

std::string ShowFileDialog(QWidget* owner, FileDialogMode mode, const std::string& title,
                           const std::string& filterDescription) {
  if (script) return script(mode, title);
  QFileDialog dialog(owner, QString::fromStdString(title));
  dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave
                                                    : QFileDialog::AcceptOpen);
  dialog.setFileMode(mode == FileDialogMode::Save ? QFileDialog::AnyFile
                                                  : QFileDialog::ExistingFile);
  // The description is shown as given ("All Files (*.*)"), but the pattern
  // is "*": on this system many files have no dot in their names. Qt takes
  // the pattern from the last parentheses and, with the details hidden,
  // shows only what stands before them.
  dialog.setNameFilter(QString::fromStdString(filterDescription) + " (*)");
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

void SetFileDialogScript(FileDialogScript newScript) { script = std::move(newScript); }

}  // namespace Platform
