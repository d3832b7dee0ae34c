// SPDX-License-Identifier: GPL-3.0-or-later
// The real save dialog, driven as a user drives it: a filter chosen from
// its list, a name typed, Save pressed.
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

using corvane::platform::FileDialogMode;
using corvane::platform::FileFilter;
using corvane::platform::show_file_dialog;

const std::vector<FileFilter> kGameFilters = {{"All Files", "*.*"}, {"PGN files", "*.pgn"}};

// Answers the next dialog: chooses the filter at filter_index in its list,
// types name and accepts.
void answer_dialog(int filter_index, const QString& name) {
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* filters = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(filters, nullptr);
    filters->setCurrentIndex(filter_index);
    // What the list sends when a user picks an entry.
    emit filters->activated(filter_index);
    emit filters->textActivated(filters->itemText(filter_index));
    auto* name_edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name_edit, nullptr);
    name_edit->setText(name);
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Save)->click();
  });
}

class SaveDialogTest : public ::testing::Test {
 protected:
  std::string save_as(int filter_index, const QString& name) {
    answer_dialog(filter_index, name);
    return show_file_dialog(nullptr, FileDialogMode::kSave, "Save", kGameFilters,
                            folder_.path().toStdString());
  }
  std::string in_folder(const char* name) const {
    return QDir(folder_.path()).filePath(name).toStdString();
  }

  QTemporaryDir folder_;
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QDir::setCurrent(folder_.path());
  }
};

TEST_F(SaveDialogTest, ChosenFilterGivesItsExtensionToABareName) {
  struct Case {
    int filter;
    const char* typed;
    const char* saved;
  };
  const Case cases[] = {
      {1, "game", "game.pgn"},      // the PGN list: its extension added
      {1, "game.pgn", "game.pgn"},  // already there
      {1, "game.txt", "game.txt"},  // another extension typed on purpose stays
      {0, "game", "game"},          // all files: the name as typed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(save_as(c.filter, QDir(folder_.path()).filePath(c.typed)), in_folder(c.saved))
        << "filter " << c.filter << ", typed " << c.typed;
  }
}

TEST_F(SaveDialogTest, AsksBeforeReplacingTheFileTheExtensionLeadsTo) {
  QFile existing(QString::fromStdString(in_folder("game.pgn")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  bool asked = false;
  // The question comes up from inside the dialog's Save; it is answered Yes.
  std::function<void()> answer_question = [&] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (question == nullptr) {
      QTimer::singleShot(10, answer_question);
      return;
    }
    asked = true;
    question->button(QMessageBox::Yes)->click();
  };
  answer_dialog(1, QDir(folder_.path()).filePath("game"));
  QTimer::singleShot(10, answer_question);
  EXPECT_EQ(show_file_dialog(nullptr, FileDialogMode::kSave, "Save", kGameFilters,
                             folder_.path().toStdString()),
            in_folder("game.pgn"));
  EXPECT_TRUE(asked);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
