// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace corvane::platform;

// Runs the settings functions against a real file in a folder of each test's own. The functions
// are given no path: SetUp points XDG_CONFIG_HOME at the folder, and settings_file_path follows
// it, so the variable must be set before the first read or write. Some tests compare the file's
// whole text, because order, spelling and foreign lines matter as much as the values.
class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("corvane-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended early under the same process id may have left its folder, and the tests
    // expect to start without a store.
    std::filesystem::remove_all(folder_);
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(SettingsStore, MissingKeyReadsAsTheDefault) {
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "Level", "6"), "6");
}

TEST_F(SettingsStore, KeysDifferingOnlyInCaseNameOneEntry) {
  // The first write fixes the spelling of section and key; the later one in other letters changes
  // only the value, which the exact text below confirms.
  write_setting("Corvane Chess", "Settings", "Wsize", "3");
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "WSize", "1"), "3");
  write_setting("Corvane Chess", "settings", "WSIZE", "5");
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "wsize", "1"), "5");

  std::ifstream in(settings_file_path());
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "[Settings]\nWsize=5\n");
}

TEST_F(SettingsStore, ValuesSurviveARestartAndLiveInTheConfigFolder) {
  write_setting("Corvane Chess", "Settings", "Level", "2");
  write_setting("Corvane Chess", "Settings", "Wsize", "7");
  EXPECT_EQ(settings_file_path(), (folder_ / "corvane-chess" / "settings.ini").string());
  // Nothing is cached: a later run reads the file afresh.
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "Level", "6"), "2");
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "WSize", "1"), "7");
}

TEST_F(SettingsStore, AnUnreadableStoreReadsAsDefaults) {
  // With a folder in the file's place, neither reading nor replacing the file can work.
  std::filesystem::create_directories(folder_ / "corvane-chess" / "settings.ini");  // a folder
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "Level", "6"), "6");
  write_setting("Corvane Chess", "Settings", "Level", "2");  // ignored, no crash
  // The failed write leaves nothing behind beside the store.
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder_ / "corvane-chess"))
    names.push_back(item.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"settings.ini"});
}

TEST_F(SettingsStore, TheWholeFolderPathIsCreated) {
  // None of these folders exists yet, so the write has to create every level down to
  // corvane-chess.
  folder_ /= "not/yet/there";
  setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  write_setting("Corvane Chess", "Settings", "Level", "4");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "corvane-chess" / "settings.ini"));
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "Level", "6"), "4");
}

TEST_F(SettingsStore, AWriteKeepsTheLinesItDoesNotUnderstand) {
  std::filesystem::create_directories(folder_ / "corvane-chess");
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before the first write_setting.
  std::ofstream(settings_file_path())
      << "; written by hand\n[Settings]\nLevel=3\n\nstray words\n[Other]\nKey=v\n";
  // The three writes take three paths: a known key is changed in place, a new key goes after its
  // section's last key and before the blank line, and a new section goes to the end.
  write_setting("Corvane Chess", "Settings", "Level", "5");
  write_setting("Corvane Chess", "Settings", "Wsize", "2");
  write_setting("Corvane Chess", "Third", "Key", "x");
  std::ifstream in(settings_file_path());
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text,
            "; written by hand\n[Settings]\nLevel=5\nWsize=2\n\nstray words\n[Other]\nKey=v\n"
            "[Third]\nKey=x\n");
}

// The value is refused as a whole: Wsize stays unset, and Level still reads as its default 6, so
// it was not cut to "2" at the line break either.
TEST_F(SettingsStore, ALineBreakCannotSmuggleInAnotherKey) {
  write_setting("Corvane Chess", "Settings", "Level", "2\nWsize=7");
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "Wsize", "1"), "1");
  EXPECT_EQ(read_setting("Corvane Chess", "Settings", "Level", "6"), "6");
}

}  // namespace
