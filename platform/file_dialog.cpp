// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace corvane::platform {
namespace {

FileDialogScript script;
ReplaceFileScript replace_script;

// The scripted dialog asks what Qt's save dialog asks before it accepts the
// name of an existing file.
std::string scripted_answer(FileDialogMode mode, const std::string& title) {
  const std::string path = script(mode, title);
  const QFileInfo chosen(QString::fromStdString(path));
  const bool asks =
      mode == FileDialogMode::kSave && !path.empty() && chosen.exists() && !chosen.isDir();
  if (asks && !(replace_script && replace_script(path))) return {};
  return path;
}

// "pgn" for the pattern "*.pgn"; "" for a pattern that lists any extension.
std::string extension_of(const std::string& pattern) {
  if (pattern.rfind("*.", 0) != 0) return {};
  const std::string extension = pattern.substr(2);
  return extension.find_first_of("*? ;") == std::string::npos ? extension : std::string();
}

}  // namespace

std::string show_file_dialog(QWidget* owner, FileDialogMode mode, const std::string& title,
                             const std::vector<FileFilter>& filters, const std::string& folder) {
  if (script) return scripted_answer(mode, title);
  QFileDialog dialog(owner, QString::fromStdString(title), QString::fromStdString(folder));
  dialog.setAcceptMode(mode == FileDialogMode::kSave ? QFileDialog::AcceptSave
                                                     : QFileDialog::AcceptOpen);
  dialog.setFileMode(mode == FileDialogMode::kSave ? QFileDialog::AnyFile
                                                   : QFileDialog::ExistingFile);
  // Each description is shown as given; Qt takes the pattern from the last
  // parentheses and, with the details hidden, shows only what stands
  // before them.
  QStringList name_filters;
  for (const FileFilter& filter : filters)
    name_filters << QString::fromStdString(filter.description + " (" + filter.pattern + ")");
  dialog.setNameFilters(name_filters);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  // A name typed while a filter of one extension is chosen gets that
  // extension, as the list it was typed beside suggests; the dialog adds it
  // before it asks about replacing a file.
  if (mode == FileDialogMode::kSave) {
    // With the details hidden the dialog names a filter by its description.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
      QString suffix;
      for (const FileFilter& filter : filters) {
        if (QString::fromStdString(filter.description) == chosen)
          suffix = QString::fromStdString(extension_of(filter.pattern));
      }
      dialog.setDefaultSuffix(suffix);
    });
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

void set_file_dialog_script(FileDialogScript new_script, ReplaceFileScript replace) {
  script = std::move(new_script);
  replace_script = std::move(replace);
}

}  // namespace corvane::platform
