// SPDX-License-Identifier: GPL-3.0-or-later
// The file-name dialog and the Game menu's save and load, with the dialog
// answered by a script and the messages in the program's own box.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/message_window.h"
#include "dialogs/skin_label.h"
#include "game/game_control.h"
#include "main_window/file_name_dialog.h"
#include "platform/file_dialog.h"
#include "platform/message_pump.h"
#include "tests/dialogs/box_driver.h"
#include "tests/game/game_fixture.h"
#include "tests/main_window/window_fixture.h"

using namespace corvane::game;

namespace fs = std::filesystem;

namespace {

using corvane::main_window::ask_file_name;
constexpr auto kOpenFileDialog = corvane::game::FileNameMode::kOpen;
constexpr auto kSaveFileDialog = corvane::game::FileNameMode::kSave;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Asked {
  corvane::platform::FileDialogMode mode;
  std::string title;
};

// Answers every dialog with answer, and the question whether to replace an
// existing file with replace, and notes what was asked.
void AnswerDialogs(std::vector<Asked>& asked, const std::string& answer, bool replace = false) {
  corvane::platform::set_file_dialog_script(
      [&asked, answer](corvane::platform::FileDialogMode mode, const std::string& title) {
        asked.push_back({mode, title});
        return answer;
      },
      [&asked, replace](const std::string& path) {
        asked.push_back({corvane::platform::FileDialogMode::kSave, "replace " + path});
        return replace;
      });
}

// Runs the steps, in order, on the modal widget that is up, each once it
// returns true; a guard closes whatever is still open after a long while, so
// that a failing test ends instead of hanging.
class DriveModalWidgets {
 public:
  using Step = std::function<bool(QWidget& modal)>;
  explicit DriveModalWidgets(std::vector<Step> steps) : steps_(std::move(steps)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (done_ < steps_.size() && modal && steps_[done_](*modal)) ++done_;
    });
    poll_.start();
    guard_.setSingleShot(true);
    QObject::connect(&guard_, &QTimer::timeout, [] {
      while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    guard_.start(20000);
  }
  bool Finished() const { return done_ == steps_.size(); }

 private:
  std::vector<Step> steps_;
  size_t done_ = 0;
  QTimer poll_, guard_;
};

using FileNameDialogTest = WindowTest;

TEST_F(FileNameDialogTest, ModeChoosesTheDialogAndTheAnswerIsTrimmed) {
  std::vector<Asked> asked;
  std::string answer = "  /tmp/my game.txt ";
  answer += '\0';
  AnswerDialogs(asked, answer);
  EXPECT_EQ(ask_file_name(kSaveFileDialog, "Save it"), "/tmp/my game.txt");
  EXPECT_EQ(ask_file_name(kOpenFileDialog, "Open it"), "/tmp/my game.txt");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].mode, corvane::platform::FileDialogMode::kSave);
  EXPECT_EQ(asked[0].title, "Save it");
  EXPECT_EQ(asked[1].mode, corvane::platform::FileDialogMode::kOpen);
}

TEST_F(FileNameDialogTest, CancelledDialogGivesAnEmptyName) {
  std::vector<Asked> asked;
  AnswerDialogs(asked, "");
  EXPECT_EQ(ask_file_name(kOpenFileDialog, "Open it"), "");
  AnswerDialogs(asked, "   ");
  EXPECT_EQ(ask_file_name(kSaveFileDialog, "Save it"), "");
}

// The real save dialog, given the name of an existing file, asks whether to
// replace it; No keeps the dialog open, Yes chooses the file.
TEST_F(FileNameDialogTest, RealSaveDialogAsksBeforeChoosingAnExistingFile) {
  const fs::path folder = fs::temp_directory_path() / ("existing_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "game";
  std::ofstream(file) << "a saved game\n";
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    QString question;
    bool still_open = false;
    // The name is typed as a user would (selecting it in the list depends on
    // the folder's listing, made in the background) and accepted until the
    // question comes; the accept runs in the dialog's own loop, the question
    // in one inside it.
    bool accepting = false;
    std::vector<DriveModalWidgets::Step> steps = {[&](QWidget& modal) {
      if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        question = box->text();
        box->button(answer)->click();
        return true;
      }
      auto* dialog = qobject_cast<QFileDialog*>(&modal);
      if (dialog && !accepting) {
        accepting = true;
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
          name->setText(QString::fromStdString(file.string()));
        else
          dialog->selectFile(QString::fromStdString(file.string()));
        QTimer::singleShot(0, dialog, [&, dialog] {
          static_cast<QDialog*>(dialog)->accept();  // public there
          accepting = false;
        });
      }
      return false;
    }};
    if (answer == QMessageBox::No)
      steps.push_back([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (!dialog) return false;
        still_open = dialog->isVisible();
        dialog->reject();
        return true;
      });
    DriveModalWidgets drive(std::move(steps));
    const std::string chosen = ask_file_name(kSaveFileDialog, "Save it");
    EXPECT_TRUE(drive.Finished());
    EXPECT_TRUE(question.contains("replace")) << question.toStdString();
    if (answer == QMessageBox::No) {
      EXPECT_TRUE(still_open);
      EXPECT_EQ(chosen, "");
    } else {
      EXPECT_EQ(chosen, file.string());
    }
  }
  fs::remove_all(folder);
}

// Both real dialogs list every file first and offer PGN files and the
// tab-separated games beside.
TEST_F(FileNameDialogTest, RealDialogsOfferPgnAndTabFilesBesideAllFiles) {
  const fs::path folder = fs::temp_directory_path() / ("filters_" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "game.pgn") << "1. e4 *\n";
  const QStringList expected = {"All Files (*.*) (*)", "PGN files (*.pgn) (*.pgn)",
                                "Tab-separated games (*.txt) (*.txt)"};
  for (const auto mode : {kOpenFileDialog, kSaveFileDialog}) {
    // The open dialog takes a file that exists, the save dialog a new one.
    const fs::path file = folder / (mode == kOpenFileDialog ? "game.pgn" : "new.pgn");
    QStringList offered;
    QString first_chosen;
    DriveModalWidgets drive({[&](QWidget& modal) {
      auto* dialog = qobject_cast<QFileDialog*>(&modal);
      if (!dialog) return false;
      offered = dialog->nameFilters();
      first_chosen = dialog->selectedNameFilter();
      dialog->selectNameFilter(expected[1]);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file.string()));
      QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
      return true;
    }});
    const std::string chosen = ask_file_name(mode, "Choose");
    EXPECT_TRUE(drive.Finished());
    EXPECT_EQ(offered.join(" | ").toStdString(), expected.join(" | ").toStdString())
        << (mode == kSaveFileDialog ? "save" : "open");
    EXPECT_EQ(first_chosen.toStdString(), "All Files (*.*)")
        << (mode == kSaveFileDialog ? "save" : "open");
    EXPECT_EQ(chosen, file.string()) << (mode == kSaveFileDialog ? "save" : "open");
  }
  fs::remove_all(folder);
}

// The folder the next real dialog opens in; the dialog is then cancelled.
std::string folder_of_next_dialog(corvane::game::FileNameMode mode) {
  std::string shown;
  DriveModalWidgets drive({[&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (!dialog) return false;
    shown = dialog->directory().absolutePath().toStdString();
    dialog->reject();
    return true;
  }});
  EXPECT_EQ(ask_file_name(mode, "Where"), "");
  EXPECT_TRUE(drive.Finished());
  return shown;
}

// Chooses name in the next dialog, as a user who browsed there would.
void choose_in_next_dialog(corvane::game::FileNameMode mode, const fs::path& name) {
  corvane::platform::set_file_dialog_script(
      [name](corvane::platform::FileDialogMode, const std::string&) { return name.string(); });
  EXPECT_EQ(ask_file_name(mode, "Choose"), name.string());
  corvane::platform::set_file_dialog_script(nullptr);
}

// A home of the test's own, with a documents folder, for as long as it lives.
class ScopedHome {
 public:
  ScopedHome()
      : saved_(qgetenv("HOME")),
        home_(fs::temp_directory_path() / ("dialog_home_" + std::to_string(getpid()))) {
    fs::create_directories(home_ / "Documents");
    qputenv("HOME", home_.c_str());
  }
  ~ScopedHome() {
    qputenv("HOME", saved_);
    fs::remove_all(home_);
  }
  const fs::path& path() const { return home_; }

 private:
  QByteArray saved_;
  fs::path home_;
};

using DialogFolderTest = WindowTest;

TEST_F(DialogFolderTest, OpensInTheLastGamesFolderElseTheDocuments) {
  const ScopedHome home;
  const fs::path& home_dir = home.path();
  EXPECT_EQ(folder_of_next_dialog(kOpenFileDialog), (home_dir / "Documents").string());
  fs::remove(home_dir / "Documents");
  EXPECT_EQ(folder_of_next_dialog(kSaveFileDialog), home_dir.string()) << "no documents folder";

  // A load from one folder and a save into another: each dialog after
  // opens in the folder of the last name chosen, also in a later run.
  for (const char* games : {"loaded", "saved"}) {
    fs::create_directories(home_dir / games);
    choose_in_next_dialog(games == std::string("loaded") ? kOpenFileDialog : kSaveFileDialog,
                          home_dir / games / "game.txt");
    EXPECT_EQ(folder_of_next_dialog(kSaveFileDialog), (home_dir / games).string());
    EXPECT_EQ(folder_of_next_dialog(kOpenFileDialog), (home_dir / games).string());
  }
  restart();
  EXPECT_EQ(folder_of_next_dialog(kOpenFileDialog), (home_dir / "saved").string());
  // A cancelled dialog keeps the folder; one that is gone gives the
  // documents again.
  fs::remove_all(home_dir / "saved");
  fs::create_directories(home_dir / "Documents");
  EXPECT_EQ(folder_of_next_dialog(kOpenFileDialog), (home_dir / "Documents").string());
}

class GameMenuFilesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    folder = fs::temp_directory_path() / ("main_window_files_" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    WindowTest::TearDown();
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(GameMenuFilesTest, SaveAndLoadEntriesAskForTheFileAndRoundTrip) {
  start_window();
  const fs::path file = folder / "game";  // no dot: the one filter matches every file
  std::vector<Asked> asked;
  AnswerDialogs(asked, file.string());
  play_moves(control(), {"e4", "e5", "Nf3"});

  window_->save_game_action()->trigger();
  EXPECT_EQ(ReadBytes(file), "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\t\r\n");

  window_->new_game_as_white_action()->trigger();
  ASSERT_EQ(game().stored_plies, 0);
  window_->load_game_action()->trigger();
  EXPECT_EQ(game().stored_plies, 3);
  EXPECT_EQ(game().shown_ply, 3);
  EXPECT_EQ(window_->status_line()->text(), "Move: Nf3");
  EXPECT_TRUE(bridge_->messages.empty());

  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].mode, corvane::platform::FileDialogMode::kSave);
  EXPECT_EQ(asked[0].title, "Enter a file name of your game to save.");
  EXPECT_EQ(asked[1].mode, corvane::platform::FileDialogMode::kOpen);
  EXPECT_EQ(asked[1].title, "Enter a file name of your game to load.");
}

TEST_F(GameMenuFilesTest, SavingOverAFileAsksFirst) {
  start_window();
  const fs::path file = folder / "game";
  std::ofstream(file, std::ios::binary) << "an older game";
  play_moves(control(), {"e4"});
  std::vector<Asked> asked;

  AnswerDialogs(asked, file.string(), false);
  window_->save_game_action()->trigger();
  EXPECT_EQ(ReadBytes(file), "an older game");
  EXPECT_TRUE(bridge_->messages.empty()) << "No cancels the dialog";

  AnswerDialogs(asked, file.string(), true);
  window_->save_game_action()->trigger();
  EXPECT_EQ(ReadBytes(file), "\tWhite(You)\tBlack\r\n1.\te4\t\r\n");

  // Loading asks nothing of the kind.
  window_->load_game_action()->trigger();
  ASSERT_EQ(asked.size(), 5u);
  EXPECT_EQ(asked[1].title, "replace " + file.string());
  EXPECT_EQ(asked[3].title, "replace " + file.string());
  EXPECT_EQ(asked[4].mode, corvane::platform::FileDialogMode::kOpen);
  EXPECT_TRUE(bridge_->messages.empty());
}

TEST_F(GameMenuFilesTest, CancelledDialogsShowNoBox) {
  start_window();
  bridge_->show_real_box = true;
  std::vector<Asked> asked;
  AnswerDialogs(asked, "");
  play_moves(control(), {"e4"});
  window_->save_game_action()->trigger();
  window_->load_game_action()->trigger();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(bridge_->messages.empty());
  EXPECT_EQ(shown_message_window(), nullptr);
  EXPECT_EQ(game().stored_plies, 1);
}

TEST_F(GameMenuFilesTest, FailuresAppearInTheProgramsMessageBox) {
  start_window();
  bridge_->show_real_box = true;
  std::vector<Asked> asked;
  AnswerDialogs(asked, (folder / "missing" / "game").string());  // no such folder
  play_moves(control(), {"e4"});

  QString prompt, title;
  WhenBoxShows close_it([&](corvane::dialogs::MessageWindow& box) {
    prompt = box.prompt->text();
    title = box.title_face->text();
    click_on(box.ok_button);
  });
  window_->save_game_action()->trigger();

  EXPECT_TRUE(close_it.acted());
  EXPECT_EQ(prompt.trimmed(), "Error!");  // the box pads its prompt
  EXPECT_EQ(title, "Corvane Chess");
  EXPECT_EQ(bridge_->messages, std::vector<std::string>{"Error!"});
  EXPECT_EQ(game().stored_plies, 1);
}

TEST_F(GameMenuFilesTest, FileNamedOnTheCommandLineOpensOnceTheWindowIsShown) {
  struct Case {
    const char* name;
    const char* content;
  };
  const Case cases[] = {
      {"game.pgn", "[White \"Anna\"]\n[Black \"You\"]\n\n1. e4 e5 2. Nf3 *\n"},
      {"game.txt", "\tWhite\tBlack(You)\r\n1.\te4\te5\r\n2.\tNf3\t\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) {  // a fresh program, its window not yet shown
      TearDown();
      SetUp();
    }
    const fs::path file = folder / c.name;
    std::ofstream(file, std::ios::binary) << c.content;
    std::vector<Asked> asked;
    AnswerDialogs(asked, "");

    window_->open_when_shown(file.string());
    EXPECT_EQ(game().stored_plies, 0) << "nothing is loaded before the window is shown";
    start_window();  // shows the window and runs its pending messages

    EXPECT_EQ(game().stored_plies, 3);
    EXPECT_EQ(game().shown_ply, 3);
    EXPECT_FALSE(game().user_plays_white);
    EXPECT_EQ(window_->status_line()->text(), "Move: Nf3");
    EXPECT_TRUE(asked.empty()) << "no dialog is shown for a named file";
    EXPECT_TRUE(bridge_->messages.empty());

    // Once only: a later showing of the window loads nothing again.
    window_->new_game_as_white_action()->trigger();
    bridge_->show_main_window();
    corvane::platform::process_pending_messages();
    EXPECT_EQ(game().stored_plies, 0);
  }
}

TEST_F(GameMenuFilesTest, UnreadableFileNamedOnTheCommandLineGivesLoadsMessage) {
  window_->open_when_shown((folder / "missing.pgn").string());
  start_window();
  EXPECT_EQ(bridge_->messages, std::vector<std::string>{"Error!"});
  EXPECT_EQ(game().stored_plies, 0);
}

}  // namespace
