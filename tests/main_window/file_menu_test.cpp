// The file-name dialog and the Game menu's save and load, with the dialog
// answered by a script and the messages in the program's own box.
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_state.h"
#include "dialogs/message_window.h"
#include "dialogs/skin_label.h"
#include "main_window/file_name_dialog.h"
#include "platform/file_dialog.h"
#include "tests/dialogs/box_driver.h"
#include "tests/game_core/game_fixture.h"
#include "tests/main_window/window_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Asked {
  Platform::FileDialogMode mode;
  std::string title;
};

// Answers every dialog with answer and notes what was asked.
void AnswerDialogs(std::vector<Asked>& asked, const std::string& answer) {
  Platform::SetFileDialogScript(
      [&asked, answer](Platform::FileDialogMode mode, const std::string& title) {
        asked.push_back({mode, title});
        return answer;
      });
}

using FileNameDialogTest = WindowTest;

TEST_F(FileNameDialogTest, ModeChoosesTheDialogAndTheAnswerIsTrimmed) {
  std::vector<Asked> asked;
  std::string answer = "  /tmp/my game.txt ";
  answer += '\0';
  AnswerDialogs(asked, answer);
  EXPECT_EQ(AskFileName(kSaveFileDialog, "Save it"), "/tmp/my game.txt");
  EXPECT_EQ(AskFileName(kOpenFileDialog, "Open it"), "/tmp/my game.txt");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].mode, Platform::FileDialogMode::Save);
  EXPECT_EQ(asked[0].title, "Save it");
  EXPECT_EQ(asked[1].mode, Platform::FileDialogMode::Open);

  // Any other mode shows no dialog.
  EXPECT_EQ(AskFileName(2, "Neither"), "");
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(FileNameDialogTest, CancelledDialogGivesAnEmptyName) {
  std::vector<Asked> asked;
  AnswerDialogs(asked, "");
  EXPECT_EQ(AskFileName(kOpenFileDialog, "Open it"), "");
  AnswerDialogs(asked, "   ");
  EXPECT_EQ(AskFileName(kSaveFileDialog, "Save it"), "");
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
  StartWindow();
  const fs::path file = folder / "game";  // no dot: the one filter matches every file
  std::vector<Asked> asked;
  AnswerDialogs(asked, file.string());
  PlayMoves({"e4", "e5", "Nf3"});

  frm->SubFileMenu[3]->trigger();
  EXPECT_EQ(ReadBytes(file), "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\t\r\n");

  frm->SubFileMenu[0]->trigger();
  ASSERT_EQ(Game.PlyCount, 0);
  frm->SubFileMenu[4]->trigger();
  EXPECT_EQ(Game.PlyCount, 3);
  EXPECT_EQ(Game.PlyIndex, 3);
  EXPECT_EQ(frm->mdis->text(), "Move: Nf3");
  EXPECT_TRUE(bridge->messages.empty());

  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].mode, Platform::FileDialogMode::Save);
  EXPECT_EQ(asked[0].title, "Enter a file name of your game to save.");
  EXPECT_EQ(asked[1].mode, Platform::FileDialogMode::Open);
  EXPECT_EQ(asked[1].title, "Enter a file name of your game to load.");
}

TEST_F(GameMenuFilesTest, FailuresAppearInTheProgramsMessageBox) {
  StartWindow();
  bridge->showRealBox = true;
  std::vector<Asked> asked;
  AnswerDialogs(asked, (folder / "missing" / "game").string());  // no such folder
  PlayMoves({"e4"});

  QString prompt, title;
  WhenBoxShows closeIt([&](FrmMsg& box) {
    prompt = box.lbl_Prompt->Text();
    title = box.Caption2->Text();
    ClickOn(box.Ok);
  });
  frm->SubFileMenu[3]->trigger();

  EXPECT_TRUE(closeIt.Acted());
  EXPECT_EQ(prompt.trimmed(), "Error!");  // the box pads its prompt
  EXPECT_EQ(title, "Corvane Chess");
  EXPECT_EQ(bridge->messages, std::vector<std::string>{"Error!"});
  EXPECT_EQ(Game.PlyCount, 1);
}

}  // namespace
