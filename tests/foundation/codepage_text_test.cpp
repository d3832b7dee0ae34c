// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/codepage_text.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// Every fsync of this program, noted as the inode it was given, and whether
// that was a folder, before the real call.
struct Synced {
  ino_t inode;
  bool folder;
};
// Entries stand in call order and pile up over the whole run, so a test that counts them must
// clear the list first.
std::vector<Synced> synced;

}  // namespace

// Having the C library's own name and linkage, this definition is found first when the program's
// code calls fsync. The result of the real call is passed on, so callers see success or failure as
// usual.
extern "C" int fsync(int fd) {
  struct stat st {};
  // A descriptor that fstat refuses leaves no entry, yet the real call below still gets it and
  // reports the error itself.
  if (fstat(fd, &st) == 0) synced.push_back({st.st_ino, S_ISDIR(st.st_mode)});
  // RTLD_NEXT looks past this object for the following definition; a plain lookup could find this
  // function again and recurse without end. The static keeps the address after the first call.
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

namespace {

using namespace corvane::platform;

// Each pair is checked in both directions, so the table holds only characters that survive the
// round trip; the euro sign's three UTF-8 bytes become the single byte 0x80 and come back as the
// same three. The lossy cases follow separately, one direction each.
TEST(CodepageText, ConvertsBothWays) {
  struct Case {
    std::string utf8, bytes;
  } cases[] = {
      {"e4", "e4"},
      {"\xC2\xBD", "\xBD"},      // one half, Latin-1 range
      {"\xE2\x82\xAC", "\x80"},  // euro sign, the 0x80..0x9F table
      {"\xC5\xBD", "\x8E"},      // Z with caron
      {"\xE2\x80\x9C", "\x93"},  // left double quote
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_to_cp1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(cp1252_to_utf8(c.bytes), c.utf8) << c.utf8;
  }
  EXPECT_EQ(utf8_to_cp1252("\xCB\x9D"), "?");  // U+02DD has no byte
  // The literal is split because a hex escape takes every hex digit after it: written together,
  // the b would become part of the number.
  EXPECT_EQ(utf8_to_cp1252("a\xFF"
                           "b"),
            "a?b");                                   // malformed input
  EXPECT_EQ(cp1252_to_utf8("\x81"), "\xEF\xBF\xBD");  // unassigned byte
}

// Gives each test an empty folder of its own. The process id keeps parallel runs apart; tests of
// one run reuse the same name, so each must remove the folder before the next begins.
class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("corvane-text-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // A test may leave the folder without write permission if it stops early, and its entries
    // could then not be deleted.
    chmod(folder_.c_str(), 0700);
    std::filesystem::remove_all(folder_);
  }
  // Binary mode keeps CR LF as two bytes for exact comparison. A file that can't be opened reads
  // as an empty string.
  std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  std::filesystem::path folder_;
};

TEST(CodepageText, LinesEndAtCrLfLfAndLoneCr) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\r\nc", {"a", "b", "c"}},
      {"a\rb\rc\r", {"a", "b", "c"}},
      {"a\r\rb", {"a", "", "b"}},  // two lone CRs end two lines
      {"a\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
      {"\r\n", {""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    Lines lines;
    // take_line must shorten rest on each call, or this loop would not end. A line end at the very
    // end leaves rest empty, so "a\r\nb\r\n" gives two lines and no empty third.
    for (std::string_view rest = c.bytes; !rest.empty();) lines.emplace_back(take_line(rest));
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
}

// The last line gets its CR LF too, and the tabs pass through unchanged. Reading back gives the
// raw 27 bytes, well under the bound of 100, not split lines.
TEST_F(TextFiles, WritesLinesWithCrLfAndReadsTheBytesBack) {
  auto path = (folder_ / "game.txt").string();
  ASSERT_TRUE(write_cp1252_lines_atomically(path, {"\tWhite(You)\tBlack", "1.\te4\t"}));
  EXPECT_EQ(read_file(path), "\tWhite(You)\tBlack\r\n1.\te4\t\r\n");
  EXPECT_EQ(read_text_file(path, 100),
            (std::variant<std::string, FileReadFault>("\tWhite(You)\tBlack\r\n1.\te4\t\r\n")));
}

// Only a regular file is read, and only up to the bound: a folder or a
// device is refused unopened, a file above the bound before its bytes.
TEST_F(TextFiles, ReadsOnlyRegularFilesWithinTheBound) {
  constexpr size_t kBound = 1000;
  // Creates the file as a side effect while the table below is being built, and returns its path
  // for the row.
  const auto file_of = [this](const char* name, size_t size) {
    const auto path = folder_ / name;
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    return path.string();
  };
  const std::string sparse = (folder_ / "sparse").string();
  std::ofstream(sparse, std::ios::binary).close();
  // Only the reported size can cause the refusal here, since nothing was ever written to the file.
  std::filesystem::resize_file(sparse, 1u << 30);  // a gigabyte without its bytes
  // The target is relative to the link's own folder. The link dangles until the row "exactly the
  // bound" creates that file, which is before the loop reads anything.
  std::filesystem::create_symlink("exact", folder_ / "link");

  struct Case {
    const char* name;
    std::string path;
    std::variant<std::string, FileReadFault> read;
  } cases[] = {
      {"missing", (folder_ / "missing").string(), FileReadFault::kUnreadable},
      {"folder", folder_.string(), FileReadFault::kNotARegularFile},
      {"endless device", "/dev/zero", FileReadFault::kNotARegularFile},
      {"one byte above the bound", file_of("above", kBound + 1), FileReadFault::kTooLarge},
      {"sparse file far above it", sparse, FileReadFault::kTooLarge},
      {"exactly the bound", file_of("exact", kBound), std::string(kBound, 'x')},
      {"a link to that file", (folder_ / "link").string(), std::string(kBound, 'x')},
      {"empty file", file_of("empty", 0), std::string()},
  };
  for (const Case& c : cases) EXPECT_EQ(read_text_file(c.path, kBound), c.read) << c.name;
}

// A file that reports no size (as those of /proc do) is read all the same.
TEST_F(TextFiles, FileWithoutASizeIsReadToItsEnd) {
  // A reader that trusted the reported size of 0 would return an empty string. Finding "\nPid:",
  // which cannot be on the first line, shows that the reading went on.
  const auto read = read_text_file("/proc/self/status", 1u << 20);
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_NE(std::get<std::string>(read).find("\nPid:"), std::string::npos);
}

// A rename onto the given path itself would turn the link into a regular file, so the chain has to
// be followed to real.txt before anything is replaced.
TEST_F(TextFiles, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  std::filesystem::create_directories(folder_ / "games");
  const auto real = folder_ / "games" / "real.txt";
  std::ofstream(real, std::ios::binary) << "old\r\n";
  std::filesystem::create_directories(folder_ / "links");
  const auto link = folder_ / "links" / "game.txt";
  // The relative target counts from the links folder, not from the working directory.
  std::filesystem::create_symlink("../games/real.txt", link);
  std::filesystem::create_symlink(link, folder_ / "second_link.txt");  // a chain of two

  ASSERT_TRUE(write_cp1252_lines_atomically((folder_ / "second_link.txt").string(), {"new"}));

  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "second_link.txt"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(read_file(real), "new\r\n");
  // A single entry means that no temporary file stayed beside the real one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "games"), {}), 1);
}

TEST_F(TextFiles, ReplacedFileKeepsItsPermissionBits) {
  const auto path = folder_ / "game.txt";
  std::ofstream(path, std::ios::binary) << "old\r\n";
  // Three differing modes, so that no single default mode could pass them all. Each round replaces
  // the file left by the round before.
  for (mode_t mode : {0600, 0640, 0604}) {
    chmod(path.c_str(), mode);
    ASSERT_TRUE(write_cp1252_lines_atomically(path.string(), {"new"}));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

TEST_F(TextFiles, TheLongestNameTheFolderAcceptsCanBeSaved) {
  const long longest = pathconf(folder_.c_str(), _PC_NAME_MAX);
  // pathconf gives -1 when there is no limit or on an error, which must not reach the cast to
  // size_t below.
  ASSERT_GT(longest, 16);
  const auto path = folder_ / std::string(static_cast<size_t>(longest), 'g');
  // A temporary name made by adding a suffix to this one would be over the folder's limit, and the
  // save would fail.
  ASSERT_TRUE(write_cp1252_lines_atomically(path.string(), {"new"}));
  EXPECT_EQ(read_file(path), "new\r\n");
}

TEST_F(TextFiles, TheFolderIsSyncedAfterTheFile) {
  const auto path = folder_ / "game.txt";
  synced.clear();
  ASSERT_TRUE(write_cp1252_lines_atomically(path.string(), {"new"}));
  struct stat file {
  }, folder{};
  // The inode is read after the save, so a match with the first entry proves that the file synced
  // is the very one now standing under the name. The folder comes second because its sync makes
  // the new name durable.
  ASSERT_EQ(stat(path.c_str(), &file), 0);
  ASSERT_EQ(stat(folder_.c_str(), &folder), 0);
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0].inode, file.st_ino);
  EXPECT_FALSE(synced[0].folder);
  EXPECT_EQ(synced[1].inode, folder.st_ino);
  EXPECT_TRUE(synced[1].folder);
}

TEST_F(TextFiles, AFailedWriteLeavesTheOldFileAsItWas) {
  auto path = (folder_ / "game.txt").string();
  ASSERT_TRUE(write_cp1252_lines_atomically(path, {"old"}));
  if (geteuid() != 0) {  // root ignores folder permissions
    chmod(folder_.c_str(), 0500);
    // Without write permission on the folder, no new file can be created in it and no entry
    // renamed.
    EXPECT_FALSE(write_cp1252_lines_atomically(path, {"new"}));
    chmod(folder_.c_str(), 0700);
  }
  // A target that cannot be replaced: the rename fails after the write.
  std::filesystem::create_directories(folder_ / "busy" / "inner");
  EXPECT_FALSE(write_cp1252_lines_atomically((folder_ / "busy").string(), {"new"}));
  EXPECT_EQ(read_file(path), "old\r\n");
  // The two entries are game.txt and busy; the iterator does not descend into busy.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2)
      << "no temporary file is left behind";
}

}  // namespace
