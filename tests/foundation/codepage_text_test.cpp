#include "platform/codepage_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(CodepageText, ConvertsBothWays) {
  struct Case {
    std::string utf8, bytes;
  } cases[] = {
      {"e4", "e4"},
      {"\xC2\xBD", "\xBD"},            // one half, Latin-1 range
      {"\xE2\x82\xAC", "\x80"},        // euro sign, the 0x80..0x9F table
      {"\xC5\xBD", "\x8E"},            // Z with caron
      {"\xE2\x80\x9C", "\x93"},        // left double quote
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Platform::Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(Platform::Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Platform::Utf8ToCp1252("\xCB\x9D"), "?");   // U+02DD has no byte
  EXPECT_EQ(Platform::Utf8ToCp1252("a\xFF" "b"), "a?b");  // malformed input
  EXPECT_EQ(Platform::Cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");  // unassigned byte
}

class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("corvane-text-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    chmod(folder_.c_str(), 0700);
    std::filesystem::remove_all(folder_);
  }
  std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  std::filesystem::path folder_;
};

TEST_F(TextFiles, WritesLinesWithCrLfAndReadsCrLfOrLf) {
  auto path = (folder_ / "game.txt").string();
  ASSERT_TRUE(Platform::WriteCp1252LinesAtomically(path, {"\tWhite(You)\tBlack", "1.\te4\t"}));
  EXPECT_EQ(Read(path), "\tWhite(You)\tBlack\r\n1.\te4\t\r\n");
  std::ofstream(folder_ / "lf.txt", std::ios::binary) << "a\nb\r\nc";
  auto lines = Platform::ReadCp1252Lines((folder_ / "lf.txt").string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(Platform::ReadCp1252Lines((folder_ / "missing.txt").string()));
}

TEST_F(TextFiles, AFailedWriteLeavesTheOldFileAsItWas) {
  auto path = (folder_ / "game.txt").string();
  ASSERT_TRUE(Platform::WriteCp1252LinesAtomically(path, {"old"}));
  if (geteuid() != 0) {  // root ignores folder permissions
    chmod(folder_.c_str(), 0500);
    EXPECT_FALSE(Platform::WriteCp1252LinesAtomically(path, {"new"}));
    chmod(folder_.c_str(), 0700);
  }
  // A target that cannot be replaced: the rename fails after the write.
  std::filesystem::create_directories(folder_ / "busy" / "inner");
  EXPECT_FALSE(Platform::WriteCp1252LinesAtomically((folder_ / "busy").string(), {"new"}));
  EXPECT_EQ(Read(path), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2)
      << "no temporary file is left behind";
}

}  // namespace
