// SPDX-License-Identifier: GPL-3.0-or-later
// Without the engine library no move of the games file can be checked: the
// file must be left as it is, not replaced by a reading in which every game
// looks damaged. A process of its own, so that the library is never loaded.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "archive/games_archive.h"
#include "core/engine_library.h"

namespace corvane::archive {
namespace {

TEST(GamesFileWithoutEngineLibrary, IsNeverWrittenOver) {
  core::engine_library::use_library_file_for_testing("/nonexistent/libCorvaneChess.so");
  ASSERT_FALSE(core::engine_library::available());
  char name[] = "/tmp/archive_no_library_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::filesystem::path path = std::filesystem::path(name) / "games.pgn";
  const std::string text = "[Event \"a\"]\n[Result \"1-0\"]\n\n1. e4 e5 1-0\n\n";
  std::ofstream(path) << text;

  GamesArchive archive(path.string());
  EXPECT_FALSE(archive.readable());
  EXPECT_FALSE(archive.save_current_game({}));
  std::ostringstream after;
  after << std::ifstream(path).rdbuf();
  EXPECT_EQ(after.str(), text);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged"));
  std::filesystem::remove_all(name);
}

}  // namespace
}  // namespace corvane::archive
