// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading game files against the real engine library, with the
// window recorded and the file-name question answered by the test.
#include "notation/game_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <tuple>

#include "game/game_control.h"
#include "game/game_files.h"
#include "game/save_and_load.h"
#include "notation/pgn_reader.h"
#include "notation/position_text.h"
#include "tests/game/game_fixture.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF pairs as they are, which the byte-for-byte comparisons need. A file that
// cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The board of a FEN text, to compare with the board a load shows.
std::string BoardOf(const std::string& fen) {
  // Reading the text and writing it back gives it the form ShownBoard returns, so the two compare
  // as strings. Only the part before the first space is kept, which leaves out the side to move
  // and the castling rights.
  BoardPosition position{};
  read_fen(fen, position);
  return write_fen(position).substr(0, write_fen(position).find(' '));
}

std::string ShownBoard(const Game& game) {
  const std::string fen = write_fen(game.position);
  return fen.substr(0, fen.find(' '));
}

// Fields are separated by tabs and lines end in CR LF. The header starts with an empty field above
// the move numbers, and the last line keeps its second tab although Black has not moved.
constexpr const char* kRuyLopez =
    "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\tNc6\r\n3.\tBb5\t\r\n";

class GameFileTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    // The process id keeps test programs running at the same time apart. The folder is removed
    // before it is created, because an earlier process with the same id may have left files in it.
    folder = fs::temp_directory_path() / ("game_file_test_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = folder / "game.txt";
  }
  void TearDown() override { fs::remove_all(folder); }

  // Answers the file-name question with name and notes what was asked.
  FileNameQuestion Answer(const std::string& name) {
    return [this, name](FileNameMode mode, const std::string& title) {
      asked.push_back((mode == FileNameMode::kSave ? "save " : "open ") + title);
      return name;
    };
  }

  // Picks the messages out of the recorded window calls, in order. The prefix is 13 characters
  // long, so "show_message Error!" gives "Error!".
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& call : window.calls)
      if (call.rfind("show_message ", 0) == 0) messages.push_back(call.substr(13));
    return messages;
  }

  fs::path folder, file;
  std::vector<std::string> asked;
};

struct SaveCase {
  const char* name;
  std::vector<std::string> moves;
  // Counts half-moves from the start and may be smaller than the number of moves; the save must
  // then stop there.
  int shownPly;
  bool userPlaysWhite;
  const char* bytes;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SaveGameCases : public GameFileTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveGameCases, WritesTheShownMovesByteForByte) {
  const SaveCase& c = GetParam();
  game().user_plays_white = c.userPlaysWhite;
  fill_record(game(), c.moves);
  show_ply(control(), c.shownPly);

  save_game(control(), Answer(file.string()));

  EXPECT_EQ(ReadBytes(file), c.bytes);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(asked, std::vector<std::string>{"save Enter a file name of your game to save."});
}

// The draw token shows the change of encoding: each byte pair CB 9D in the record becomes the
// single byte BD in the file. The stepped-back cases show that the shown ply, not the length of
// the record, decides where the file ends.
INSTANTIATE_TEST_SUITE_P(
    Examples, SaveGameCases,
    ::testing::Values(
        SaveCase{
            "RuyLopezAfterWhitesThirdMove", {"e4", "e5", "Nf3", "Nc6", "Bb5"}, 5, true, kRuyLopez},
        SaveCase{"SteppedBackAfterBlacksFirstMove",
                 {"e4", "e5", "Nf3"},
                 2,
                 true,
                 "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n"},
        // A shown White move leaves the Black field empty even when the record has one.
        SaveCase{"SteppedBackAfterWhitesSecondMove",
                 {"e4", "e5", "Nf3", "Nc6"},
                 3,
                 true,
                 "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\t\r\n"},
        SaveCase{
            "UserPlaysBlack", {"d4", "Nf6"}, 2, false, "\tWhite\tBlack(You)\r\n1.\td4\tNf6\r\n"},
        SaveCase{"DrawTokenInTheCodePage",
                 {"e4", "e5", "\xCB\x9D-\xCB\x9D"},
                 3,
                 true,
                 "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\t\xBD-\xBD\t\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFileTest, NothingToSaveAsksForNoName) {
  fill_record(game(), {"e4", "e5"});
  show_ply(control(), 0);
  save_game(control(), Answer(file.string()));
  EXPECT_EQ(Messages(), std::vector<std::string>{"There are no moves. Nothing to save."});
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(fs::exists(file));
}

// Whether to replace is the file dialog's question; the save itself replaces.
TEST_F(GameFileTest, SaveReplacesAnExistingFileCompletely) {
  WriteBytes(file, "an older and much longer game file than the new one\r\n");
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6", "Bb5"});
  save_game(control(), Answer(file.string()));
  EXPECT_EQ(ReadBytes(file), kRuyLopez);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GameFileTest, CancelledDialogsDoNothing) {
  play_moves(control(), {"e4", "e5"});
  const Game before = game();
  save_game(control(), Answer(""));
  load_game(control(), Answer(""));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(game().record, before.record);
  EXPECT_EQ(game().shown_ply, 2);
  EXPECT_EQ(game().stored_plies, 2);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(GameFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const std::string old = "\tWhite(You)\tBlack\r\n1.\td4\td5\r\n";
  WriteBytes(file, old);
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6", "Bb5"});

  // Writes beyond a few bytes fail with EFBIG (even for root).
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  tiny.rlim_cur = 8;
  setrlimit(RLIMIT_FSIZE, &tiny);
  save_game(control(), Answer(file.string()));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(Messages(), std::vector<std::string>{"Error!"});
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(GameFileTest, SaveToAFolderThatDoesNotExistShowsError) {
  play_moves(control(), {"e4"});
  save_game(control(), Answer((folder / "missing" / "game.txt").string()));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error!"});
}

class LineEnds : public GameFileTest, public ::testing::WithParamInterface<const char*> {};

// Files from other systems end their lines in LF or a lone CR.
TEST_P(LineEnds, LoadTheSameGame) {
  std::string bytes = kRuyLopez;
  for (size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos;)
    bytes.replace(at, 2, GetParam()), at += std::strlen(GetParam());
  WriteBytes(file, bytes);
  load_game(control(), Answer(file.string()));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(game().stored_plies, 5);
  EXPECT_EQ(game().shown_ply, 5);
  EXPECT_EQ(game().record_cell(3, 1), "Bb5");
}

// The parameters are control characters, which cannot appear in a test name, so the names come
// from the index.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEnds, ::testing::Values("\r\n", "\n", "\r"), [](const auto& info) {
      return std::string(info.index == 0 ? "CrLf" : info.index == 1 ? "Lf" : "Cr");
    });

TEST_F(GameFileTest, LoadReplaysTheGameToItsLastMove) {
  WriteBytes(file, kRuyLopez);
  load_game(control(), Answer(file.string()));

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(asked, std::vector<std::string>{"open Enter a file name of your game to load."});
  EXPECT_EQ(game().stored_plies, 5);
  EXPECT_EQ(game().shown_ply, 5);
  EXPECT_EQ(game().record_cell(3, 0), "3.");
  EXPECT_EQ(game().record_cell(3, 1), "Bb5");
  EXPECT_EQ(game().record_cell(3, 2), "");
  EXPECT_EQ(ShownBoard(game()), BoardOf("r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b"));
  EXPECT_TRUE(game().position.black_to_move());
  EXPECT_EQ(window.count("flip_board"), 0);
}

TEST_F(GameFileTest, SaveLoadSaveGivesTheSameBytes) {
  // Captures, a check, castling and a promotion with check.
  play_moves(control(),
             {"e4",   "e5",   "Nf3",  "Nc6", "Bc4", "Nf6",  "Ng5", "d5", "exd5", "Nxd5",
              "Nxf7", "Kxf7", "Qf3+", "Ke6", "Nc3", "Ncb4", "O-O", "c6", "d4",   "exd4"});
  save_game(control(), Answer(file.string()));
  const std::string first = ReadBytes(file);
  ASSERT_NE(first.find("7.\tQf3+\tKe6\r\n"), std::string::npos) << first;
  ASSERT_NE(first.find("9.\tO-O\tc6\r\n"), std::string::npos) << first;

  game().user_plays_white = true;
  start_position(game());
  load_game(control(), Answer(file.string()));
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(game().shown_ply, 20);
  fs::remove(file);
  save_game(control(), Answer(file.string()));

  EXPECT_EQ(ReadBytes(file), first);
}

TEST_F(GameFileTest, FileSavedAsBlackLoadsAsBlackWithTheBoardTurned) {
  game().user_plays_white = false;
  play_moves(control(), {"e4", "c5", "Nf3"});
  save_game(control(), Answer(file.string()));
  game().user_plays_white = true;
  start_position(game());

  load_game(control(), Answer(file.string()));
  EXPECT_FALSE(game().user_plays_white);
  EXPECT_EQ(window.count("flip_board"), 1);
  EXPECT_EQ(game().stored_plies, 3);

  // Loading a White file while playing Black turns the board back.
  WriteBytes(file, kRuyLopez);
  load_game(control(), Answer(file.string()));
  EXPECT_TRUE(game().user_plays_white);
  EXPECT_EQ(window.count("flip_board"), 2);
}

TEST_F(GameFileTest, DrawTokenBytesLoadAsTheTokenAndAreNotSteppedOnto) {
  WriteBytes(file, "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\t\xBD-\xBD\t\r\n");
  load_game(control(), Answer(file.string()));
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(game().record_cell(2, 1), kDrawToken);
  EXPECT_EQ(game().stored_plies, 3);
  EXPECT_EQ(game().shown_ply, 2);
}

TEST_F(GameFileTest, TrailingBlankLinesAndLeadingBlanksAreRead) {
  WriteBytes(file, "\tWhite(You)\tBlack\r\n  1.\te4\te5\r\n\t2.\tNf3\t\r\n\r\n");
  load_game(control(), Answer(file.string()));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(game().stored_plies, 3);
}

struct BadFileCase {
  const char* name;
  const char* bytes;
  const char* message;
};
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class BadGameFiles : public GameFileTest, public ::testing::WithParamInterface<BadFileCase> {};

// The game on the board stays exactly as it was, whatever is wrong with the file.
TEST_P(BadGameFiles, ShowTheMessageAndKeepTheGame) {
  game().user_plays_white = false;
  play_moves(control(), {"d4", "d5", "c4"});
  show_ply(control(), 2);
  engine().command_queue().take_all();
  const Game before = game();
  WriteBytes(file, GetParam().bytes);

  load_game(control(), Answer(file.string()));

  EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
  EXPECT_EQ(game().record, before.record);
  EXPECT_EQ(game().shown_ply, 2);
  EXPECT_EQ(game().stored_plies, 3);
  EXPECT_FALSE(game().user_plays_white);
  EXPECT_EQ(std::memcmp(&game().position, &before.position, sizeof(BoardPosition)), 0);
  EXPECT_EQ(engine().command_queue().text(), "");
  EXPECT_EQ(window.count("flip_board"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BadGameFiles,
    ::testing::Values(
        BadFileCase{"NumberedOneTwoFour",
                    "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\tNc6\r\n4.\tBb5\ta6\r\n",
                    "File corrupted. Illegal move"},
        BadFileCase{"MoveThatDoesNotReplay", "\tWhite(You)\tBlack\r\n1.\te4\te4\r\n",
                    "File corrupted. Illegal move"},
        BadFileCase{"UnreadableMoveText", "\tWhite(You)\tBlack\r\n1.\te4\t??\r\n",
                    "File corrupted. Illegal move"},
        BadFileCase{"EmptyBlackFieldBeforeTheLastLine",
                    "\tWhite(You)\tBlack\r\n1.\te4\t\r\n2.\tNf3\tNc6\r\n",
                    "File corrupted. Illegal move"},
        BadFileCase{"ResultTokenBeforeTheEnd",
                    "\tWhite(You)\tBlack\r\n1.\te4\t1-0\r\n2.\tNf3\t\r\n",
                    "File corrupted. Illegal move"},
        BadFileCase{"PromotionWithoutItsPiece",
                    "\tWhite(You)\tBlack\r\n1.\th4\tg5\r\n2.\thxg5\th6\r\n3.\tgxh6\tNc6\r\n"
                    "4.\th7\tNb8\r\n5.\thxg8\t\r\n",
                    "File corrupted. Illegal move"},
        // After the comma the rest of the line is read as the next line.
        BadFileCase{"CommaInsideALine", "\tWhite(You)\tBlack\r\n1.\te4\te5, Nf3\tNc6\r\n",
                    "File corrupted. Illegal move"},
        // The reader would take "g5=" and a stray byte for g5, but 0x81 is no
        // character of the code page and could not be saved back.
        BadFileCase{"ByteOutsideTheCodePage", "\tWhite(You)\tBlack\r\n1.\th4\tg5=\x81\r\n",
                    "File corrupted. Illegal move"},
        BadFileCase{"CommaCuttingTheFields", "\tWhite(You)\tBlack\r\n1.\te4,\te5\r\n", "Error!"},
        BadFileCase{"FewerThanThreeFields", "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\r\n",
                    "Error!"},
        BadFileCase{"BlankLineInside", "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n\r\n2.\tNf3\t\r\n",
                    "Error!"},
        BadFileCase{"HeaderOnly", "\tWhite(You)\tBlack\r\n", "Error!"},
        // One line of three fields, whatever they are, is a header without moves.
        BadFileCase{"OneLineTable", "name\tage\tcity\r\n", "Error!"},
        BadFileCase{"HeaderLineDeleted", "1.\te4\te5\r\n", "Error!"},
        BadFileCase{"HeaderWithAnEmptyThirdField", "\tWhite(You)\tBlack\t\r\n", "Error!"},
        BadFileCase{"EmptyFile", "", "Error!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Opens the FIFO's other end for a moment should a reader still wait in
// its open after a while, so that a load that would block ends instead.
class UnblockFifo {
 public:
  explicit UnblockFifo(fs::path fifo)
      : thread_([this, fifo] {
          for (int wait = 0; wait < 40 && !done_; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
          const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);  // fails without a reader
          if (fd >= 0) close(fd);
        }) {}
  ~UnblockFifo() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

// Caps the address space a little above what the process uses now, for a
// test of running out of memory.
class MemoryCap {
 public:
  explicit MemoryCap(size_t headroom) {
    getrlimit(RLIMIT_AS, &saved_);
    rlimit cap = saved_;
    cap.rlim_cur = VirtualSize() + headroom;
    setrlimit(RLIMIT_AS, &cap);
  }
  ~MemoryCap() { setrlimit(RLIMIT_AS, &saved_); }

 private:
  static size_t VirtualSize() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmSize:", 0) == 0) return std::stoul(line.substr(7)) * 1024;
    return 0;
  }
  rlimit saved_{};
};

struct UnloadableCase {
  const char* name;
  std::function<fs::path(const fs::path& folder)> make;
  const char* message;
};
void PrintTo(const UnloadableCase& c, std::ostream* out) { *out << c.name; }

fs::path SparseFile(const fs::path& path, uintmax_t size) {
  std::ofstream(path, std::ios::binary).close();
  fs::resize_file(path, size);
  return path;
}

class UnloadableFiles : public GameFileTest,
                        public ::testing::WithParamInterface<UnloadableCase> {};

// Only a regular file within the bound is read: a pipe does not block the
// window and an endless device is not read without end.
TEST_P(UnloadableFiles, ShowTheMessageAndKeepTheGame) {
  play_moves(control(), {"e4", "e5"});
  const Game before = game();
  const fs::path path = GetParam().make(folder);
  {
    UnblockFifo unblock(path);
    load_game(control(), Answer(path.string()));
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
  EXPECT_EQ(game().record, before.record);
  EXPECT_EQ(game().shown_ply, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnloadableFiles,
    ::testing::Values(
        UnloadableCase{"Missing", [](const fs::path& f) { return f / "no such file.txt"; },
                       "Error!"},
        UnloadableCase{"Folder", [](const fs::path& f) { return f; }, kNotAFileMessage},
        UnloadableCase{"Fifo",
                       [](const fs::path& f) {
                         mkfifo((f / "fifo.pgn").c_str(), 0600);
                         return f / "fifo.pgn";
                       },
                       kNotAFileMessage},
        UnloadableCase{"EndlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); },
                       kNotAFileMessage},
        UnloadableCase{"OversizedGameFile",
                       [](const fs::path& f) { return SparseFile(f / "big.txt", 100 << 20); },
                       kFileTooLargeMessage},
        UnloadableCase{
            "OversizedPgn",
            [](const fs::path& f) { return SparseFile(f / "big.pgn", kMaxGameFileBytes + 1); },
            kFileTooLargeMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of nothing but lone CRs holds that many empty lines: reading it
// must not cost memory for each of them.
TEST_F(GameFileTest, FileOfLoneCarriageReturnsIsRefusedCheaply) {
  play_moves(control(), {"e4", "e5"});
  const std::string returns(32 << 20, '\r');
  WriteBytes(folder / "returns.txt", returns);
  WriteBytes(folder / "returns.pgn", returns);
  {
    MemoryCap cap(256 << 20);
    load_game(control(), Answer((folder / "returns.txt").string()));
    load_game(control(), Answer((folder / "returns.pgn").string()));
  }
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Error!", "Line 1: the text holds no game"}));
  EXPECT_EQ(game().stored_plies, 2);
}

// Running out of memory while a file is read refuses the file; the program
// goes on with its game.
TEST_F(GameFileTest, RunningOutOfMemoryRefusesTheFileAndKeepsTheGame) {
  play_moves(control(), {"e4", "e5"});
  const Game before = game();
  const fs::path pgn = SparseFile(folder / "zeros.pgn", 40 << 20);
  {
    MemoryCap cap(48 << 20);  // room for the bytes, not for a second copy
    load_game(control(), Answer(pgn.string()));
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{kOutOfMemoryMessage});
  EXPECT_EQ(game().record, before.record);
  EXPECT_EQ(game().shown_ply, 2);
}

// Knights out and back, as many half-moves as asked, in the game file's rows.
std::string KnightDanceFile(int plies) {
  const char* dance[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  std::string bytes = "\tWhite(You)\tBlack\r\n";
  for (int ply = 0; ply < plies; ply += 2) {
    bytes += std::to_string(ply / 2 + 1) + ".\t" + dance[ply % 4] + "\t" +
             (ply + 1 < plies ? dance[(ply + 1) % 4] : "") + "\r\n";
  }
  return bytes;
}

std::string KnightDancePgn(int plies) {
  const char* dance[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  std::string text;
  for (int ply = 0; ply < plies; ++ply) {
    if (ply % 2 == 0) text += std::to_string(ply / 2 + 1) + ". ";
    text += std::string(dance[ply % 4]) + (ply % 8 == 7 ? "\n" : " ");
  }
  return text + " *\n";
}

// The readers' own bounds keep every loaded game within the record: the
// longest game file (16 383 rows) and the longest PGN game load, one row or
// one move more is refused.
TEST_F(GameFileTest, LoadedGamesStayWithinTheRecord) {
  constexpr int kLongestFile = 2 * 16383;
  static_assert(kLongestFile < kMaxRecordPlies && kPgnMaxPlies < kMaxRecordPlies);
  play_moves(control(), {"e4", "e5"});
  WriteBytes(folder / "too_long.txt", KnightDanceFile(kLongestFile + 1));
  WriteBytes(folder / "too_long.pgn", KnightDancePgn(kPgnMaxPlies + 1));
  load_game(control(), Answer((folder / "too_long.txt").string()));
  load_game(control(), Answer((folder / "too_long.pgn").string()));
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0], kFileErrorMessage);
  EXPECT_THAT(Messages()[1], ::testing::HasSubstr("longer than 32000 half-moves"));
  EXPECT_EQ(game().stored_plies, 2);

  for (const auto& [name, bytes, plies] :
       {std::tuple{"longest.txt", KnightDanceFile(kLongestFile), kLongestFile},
        std::tuple{"longest.pgn", KnightDancePgn(kPgnMaxPlies), kPgnMaxPlies}}) {
    SCOPED_TRACE(name);
    WriteBytes(folder / name, bytes);
    load_game(control(), Answer((folder / name).string()));
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(game().stored_plies, plies);
    EXPECT_EQ(game().shown_ply, plies);
  }
}

}  // namespace
