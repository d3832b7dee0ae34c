// SPDX-License-Identifier: GPL-3.0-or-later
// The games file: the program's tags, PGN text split into games, the list
// entries, games saved as they are played and read back, the game in
// progress found again, a damaged end tolerated and kept, a failed write
// that leaves the old file, import and export, and the rating over the
// rated games.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "archive/archive_rating.h"
#include "archive/archive_tags.h"
#include "archive/clock_history.h"
#include "archive/game_entry.h"
#include "archive/games_archive.h"
#include "archive/pgn_games.h"
#include "core/engine_library.h"
#include "notation/pgn_reader.h"
#include "notation/pgn_writer.h"
#include "rating/rating_history.h"

namespace corvane::archive {
namespace {

namespace fs = std::filesystem;
using notation::PgnGame;

// Checks the games archive from single tags up to whole files on disk. Game builds a PGN game in
// memory; the GamesFile fixture gives each of its tests a fresh folder, Play saves a game move by
// move, and ExpectSameGames compares what was read with what was meant. Where the file itself
// matters, a second GamesArchive is opened on the same path, so that the check sees the disk and
// not the first object's memory. The fixture and the match file test first assert that the engine
// library is available.
PgnGame Game(std::vector<std::string> moves, std::string result,
             std::vector<std::pair<std::string, std::string>> tags = {}) {
  PgnGame game;
  game.tags = {{"Event", "Corvane Chess game"},
               {"Date", "2027.01.04"},
               {"White", "You"},
               {"Black", "Corvane Chess"}};
  // The tests' own tags go through set_tag, so that a test can give another White or Black than
  // the default, as the GameEntry test does.
  for (auto& tag : tags) set_tag(game, tag.first, tag.second);
  game.moves = std::move(moves);
  game.result = std::move(result);
  return game;
}

// Six half-moves with White to move next, which is why a later test can go on with Ba4.
const std::vector<std::string> kRuyLopez{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"};
// Seven half-moves, an odd number, so the count of full moves has to round up.
const std::vector<std::string> kScholarsMate{"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6", "Qxf7#"};

// Read in binary, so that texts compare byte for byte. A file that cannot be opened gives an empty
// string.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, std::string_view text) {
  // The temporary stream is closed at the end of the statement, so the whole text is in the file
  // before the next line reads it.
  std::ofstream(path, std::ios::binary) << text;
}

// --- Tags and entries ------------------------------------------------------

TEST(ArchiveTags, WrittenAndReadBack) {
  ArchiveTags tags;
  tags.user_white = false;
  tags.rated = true;
  tags.in_progress = true;
  tags.level = 7;
  tags.clock = ClockReading{298'500, 300'000};
  tags.white_accuracy = 87.26;
  tags.black_accuracy = 91.0;
  PgnGame game = Game(kRuyLopez, "*");
  write_archive_tags(game, tags);
  const ArchiveTags read = read_archive_tags(game);
  EXPECT_EQ(read.user_white, false);
  EXPECT_TRUE(read.rated);
  EXPECT_TRUE(read.in_progress);
  EXPECT_EQ(read.level, 7);
  EXPECT_EQ(read.clock, (ClockReading{298'500, 300'000}));
  EXPECT_NEAR(*read.white_accuracy, 87.3, 1e-9);  // kept to a tenth
  EXPECT_EQ(read.black_accuracy, 91.0);
  // The raw text is checked too, since a writer and reader changed together would still agree: a
  // false user_white is stored as "Black", the clock as two numbers around a slash.
  EXPECT_EQ(notation::tag_value(game, kUserSideTag), "Black");
  EXPECT_EQ(notation::tag_value(game, kClockTag), "298500/300000");

  write_archive_tags(game, ArchiveTags{});  // absent ones are removed
  // Just the four tags that Game sets are left, so the archive's own tags are gone and not merely
  // emptied.
  EXPECT_EQ(game.tags.size(), 4u);
}

// Each case adds a single bad value to a plain game: the wrong case or word, a negative number, a
// clock with a part too few or too many, an accuracy above 100 or with a sign after it.
TEST(ArchiveTags, AValueThatDoesNotParseReadsAsAbsent) {
  struct Case {
    const char* tag;
    const char* value;
  };
  const Case cases[] = {
      {"CorvaneSide", "white"},       {"CorvaneRated", "yes"},
      {"CorvaneInProgress", "1"},     {"CorvaneLevel", "x"},
      {"CorvaneLevel", "-1"},         {"CorvaneClock", "300000"},
      {"CorvaneClock", "1/2/3"},      {"CorvaneClock", "-5/10"},
      {"CorvaneClock", "5/"},         {"CorvaneWhiteAccuracy", "101"},
      {"CorvaneBlackAccuracy", "-3"}, {"CorvaneWhiteAccuracy", "87.3%"},
  };
  for (const Case& c : cases) {
    const ArchiveTags tags = read_archive_tags(Game({}, "*", {{c.tag, c.value}}));
    // An optional counts as true as soon as it holds anything, so an accuracy wrongly read as 0
    // would fail here as well.
    EXPECT_FALSE(tags.user_white || tags.rated || tags.in_progress || tags.level || tags.clock ||
                 tags.white_accuracy || tags.black_accuracy)
        << c.tag << " " << c.value;
  }
}

// The user has Black here, so the opponent's rating must come from WhiteElo, 1850, and the user's
// accuracy from Black's tag, 41.5. Seven half-moves count as four moves.
TEST(GameEntry, TellsTheOpponentAndTheUsersFiguresBySide) {
  PgnGame game = Game(kScholarsMate, "1-0",
                      {{"White", "Corvane Chess"},
                       {"Black", "You"},
                       {"WhiteElo", "1850"},
                       {"BlackElo", "1432"},
                       {"TimeControl", "180+2"},
                       {"Time", "14:05:00"},
                       {"CorvaneSide", "Black"},
                       {"CorvaneRated", "Yes"},
                       {"CorvaneWhiteAccuracy", "95.0"},
                       {"CorvaneBlackAccuracy", "41.5"}});
  GameEntry entry = game_entry(game);
  EXPECT_EQ(entry.date, "2027.01.04");
  EXPECT_EQ(entry.time, "14:05:00");
  EXPECT_EQ(entry.user_white, false);
  EXPECT_EQ(entry.opponent(), "Corvane Chess");
  EXPECT_EQ(entry.opponent_rating(), 1850);
  EXPECT_EQ(entry.user_accuracy(), 41.5);
  EXPECT_EQ(entry.time_control_tag, "180+2");
  EXPECT_EQ(entry.result, "1-0");
  EXPECT_EQ(entry.plies, 7);
  EXPECT_EQ(entry.moves, 4);
  EXPECT_TRUE(entry.rated);
  EXPECT_FALSE(entry.in_progress);

  // A game of others: no side, so no opponent; "?" is no rating.
  entry = game_entry(Game(kRuyLopez, "*", {{"WhiteElo", "?"}}));
  EXPECT_EQ(entry.user_white, std::nullopt);
  EXPECT_EQ(entry.opponent(), "");
  EXPECT_EQ(entry.opponent_rating(), std::nullopt);
  EXPECT_EQ(entry.white_elo, std::nullopt);
  EXPECT_EQ(entry.user_accuracy(), std::nullopt);
  EXPECT_EQ(entry.moves, 3);
}

// Three half-moves go with four readings: the one at the start and one after each half-move. The
// first and last are compared exactly, those between only by their number.
TEST(ClockHistory, TheLastReadingIsKeptExactly) {
  PgnGame game = Game({"e4", "e5", "Nf3"}, "*");
  const std::vector<ClockReading> history{
      {60'000, 60'000}, {59'000, 60'000}, {59'000, 58'123}, {57'001, 58'123}};
  write_clock_history(game, history);
  const std::vector<ClockReading> read = read_clock_history(game, {60'000, 60'000});
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read.front(), history.front());
  EXPECT_EQ(read.back(), history.back());
  // Writing an empty history takes the earlier one out of the game; the reader then returns
  // nothing, not even the starting reading it is given.
  write_clock_history(game, {});
  EXPECT_TRUE(read_clock_history(game, {60'000, 60'000}).empty());
}

// --- PGN text with several games --------------------------------------------

TEST(SplitPgnGames, FindsWhereEachGameBegins) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> starts;  // the first characters of each game
  };
  // A game begins at a tag after move text, or at a move after a result. A bracket within a
  // comment, a tag value, a ";" comment or a "%" line must not begin one, and a byte order mark is
  // not part of the first game.
  const Case cases[] = {
      {"tags after move text",
       "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n[Site \"?\"]\n\n1. d4 *\n",
       {"[Event \"a\"]", "[Event \"b\"]"}},
      {"games without tags, after a result",
       "1. e4 e5 1-0 1. d4 d5 1/2-1/2\n1. c4 *",
       {"1. e4", "1. d4", "1. c4"}},
      {"a tag inside a comment",
       "[Event \"a\"]\n\n1. e4 {\n[%clk 0:01:00]\n} e5 *\n",
       {"[Event \"a\"]"}},
      {"a bracket inside a tag value",
       "[Event \"a]b\"]\n[Site \"?\"]\n\n1. e4 *\n",
       {"[Event \"a]b\"]"}},
      {"a line comment and an escape line",
       "[Event \"a\"]\n\n1. e4 ; [Event\n%[Event\ne5 *\n",
       {"[Event \"a\"]"}},
      {"a byte order mark", "\xEF\xBB\xBF[Event \"a\"]\n\n1. e4 *\n", {"[Event \"a\"]"}},
      {"only blanks", " \n\n\t", {}},
  };
  for (const Case& c : cases) {
    const auto games = split_pgn_games(c.text);
    // This has to stop the test on a mismatch, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(games.size(), c.starts.size()) << c.name;
    for (size_t i = 0; i < games.size(); ++i)
      EXPECT_EQ(games[i].substr(0, c.starts[i].size()), c.starts[i]) << c.name << " " << i;
  }
}

TEST(SplitPgnGames, EveryGameOfAMatchFileReads) {
  ASSERT_TRUE(core::engine_library::available());
  const std::string text = FileText(CORVANE_MATCH_GAMES);
  const GamesRead read = read_pgn_games(text);
  // Two separate counts of the same text must agree; the fixed number below also catches both
  // being wrong alike.
  EXPECT_EQ(static_cast<int>(read.games.size()), notation::pgn_game_count(text));
  EXPECT_EQ(read.games.size(), 4u);
  EXPECT_TRUE(read.damaged.empty());
  for (const PgnGame& game : read.games) EXPECT_NE(game.result, "*");
}

// path_ lies in a folder that SetUp does not create, so a first save also shows that the archive
// makes the folder it needs.
class GamesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core::engine_library::available())
        << "the engine library must be built next to the tests";
    // mkdtemp writes the folder's real name over the X's, so this must be a writable array and not
    // a pointer to a literal.
    char name[] = "/tmp/archive_test_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    path_ = folder_ / "corvane-chess" / "games.pgn";
  }
  void TearDown() override {
    // Entries cannot be removed from a folder its owner may not write to, so the owner's rights
    // are added back first.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  // Plays a game into the archive as the program does: saved after each
  // move with result "*", then once more with its result.
  static void Play(GamesArchive& archive, PgnGame game) {
    // Both are copied out because game itself becomes the growing snapshot that is saved.
    const std::string result = game.result;
    const std::vector<std::string> moves = game.moves;
    game.result = "*";
    for (size_t ply = 1; ply <= moves.size(); ++ply) {
      game.moves.assign(moves.begin(), moves.begin() + ply);
      // A failed ASSERT leaves Play only; the calling test goes on.
      ASSERT_TRUE(archive.save_current_game(game));
    }
    game.result = result;
    // A game meant to stay at "*" was already saved in full by the loop's last round and remains
    // the game in progress.
    if (result != "*") {
      ASSERT_TRUE(archive.save_current_game(game));
    }
  }

  // Tags are compared one way: each expected tag must be in the game read, but further tags there
  // are allowed.
  static void ExpectSameGames(const std::vector<PgnGame>& read, const std::vector<PgnGame>& games) {
    ASSERT_EQ(read.size(), games.size());
    for (size_t i = 0; i < games.size(); ++i) {
      EXPECT_EQ(read[i].moves, games[i].moves) << i;
      EXPECT_EQ(read[i].result, games[i].result) << i;
      for (const auto& [name, value] : games[i].tags)
        EXPECT_EQ(notation::tag_value(read[i], name), value) << i << " " << name;
    }
  }

  fs::path folder_, path_;
};

TEST_F(GamesFile, LiesInTheDataFolder) {
  // Copied into a string, because the pointer from getenv may not outlive the setenv calls below.
  const std::string home = getenv("HOME") ? getenv("HOME") : "";
  setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  EXPECT_EQ(games_file_path(), folder_.string() + "/corvane-chess/games.pgn");
  // An empty XDG_DATA_HOME counts as unset, so the path falls back to .local/share under HOME.
  setenv("XDG_DATA_HOME", "", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(games_file_path(), "/home/someone/.local/share/corvane-chess/games.pgn");
  // The environment belongs to the whole process, so HOME is put back for later tests. The checks
  // above are EXPECT, so a failure still gets here.
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
}

TEST_F(GamesFile, GamesPlayedAreReadBackInOrder) {
  const std::vector<PgnGame> games{
      Game(kScholarsMate, "1-0", {{"TimeControl", "300+0"}, {"CorvaneSide", "White"}}),
      Game(kRuyLopez, "1/2-1/2", {{"CorvaneSide", "Black"}, {"WhiteElo", "1500"}}),
      Game({"d4", "Nf6", "c4"}, "0-1", {{"CorvaneSide", "White"}, {"Termination", "time forfeit"}}),
  };
  {
    GamesArchive archive(path_.string());
    EXPECT_EQ(archive.size(), 0);
    EXPECT_TRUE(archive.readable());
    for (const PgnGame& game : games) Play(archive, game);
    // Play saved 8, 7 and 4 times, 19 in all, yet each game stands once: its saves replace one
    // another until the result is in, and the next game is then added.
    EXPECT_EQ(archive.size(), 3);
    EXPECT_EQ(archive.in_progress(), std::nullopt);
  }
  GamesArchive archive(path_.string());
  EXPECT_EQ(archive.damaged_count(), 0);
  ExpectSameGames(archive.games(), games);
  // Entries have the same index as games. The user had Black in this one, so the opponent's rating
  // is WhiteElo.
  EXPECT_EQ(archive.entries()[1].opponent_rating(), 1500);
  EXPECT_FALSE(fs::exists(path_.string() + ".tmp"));
}

TEST_F(GamesFile, TheGameInProgressIsFoundAgain) {
  ArchiveTags tags;
  tags.user_white = false;
  tags.level = 3;
  tags.clock = ClockReading{171'000, 165'400};
  PgnGame playing = Game(kRuyLopez, "*", {{"TimeControl", "180+2"}});
  // in_progress is left false here; the check after reading back shows that the archive sets that
  // mark itself when it saves.
  write_archive_tags(playing, tags);
  {
    GamesArchive archive(path_.string());
    Play(archive, Game(kScholarsMate, "1-0"));
    Play(archive, playing);
    EXPECT_EQ(archive.size(), 2);  // each save replaced the game in progress
  }
  GamesArchive archive(path_.string());
  // The index of the game, not a flag: the finished game is 0 and this one 1.
  ASSERT_EQ(archive.in_progress(), 1);
  const PgnGame& found = archive.games()[1];
  EXPECT_EQ(found.moves, kRuyLopez);
  const ArchiveTags read = read_archive_tags(found);
  EXPECT_TRUE(read.in_progress);
  EXPECT_EQ(read.user_white, false);
  EXPECT_EQ(read.level, 3);
  EXPECT_EQ(read.clock, tags.clock);
  EXPECT_EQ(notation::tag_value(found, "TimeControl"), "180+2");

  // Going on with it replaces it; given up, it stays without the mark.
  PgnGame more = found;
  more.moves.push_back("Ba4");
  ASSERT_TRUE(archive.save_current_game(more));
  EXPECT_EQ(archive.size(), 2);
  ASSERT_TRUE(archive.abandon_current_game());
  // Read from the file each time. The result is still "*", so it is the mark and not the result
  // that makes a game the one in progress; seven half-moves are the six and Ba4.
  EXPECT_EQ(GamesArchive(path_.string()).in_progress(), std::nullopt);
  EXPECT_EQ(GamesArchive(path_.string()).games()[1].result, "*");
  EXPECT_EQ(GamesArchive(path_.string()).games()[1].moves.size(), 7u);

  // The next game is a new one.
  Play(archive, Game({"e4"}, "*"));
  // With no game in progress left, the save adds a game at index 2 where before it replaced the
  // one at 1.
  EXPECT_EQ(archive.size(), 3);
  EXPECT_EQ(archive.in_progress(), 2);
}

TEST_F(GamesFile, ADamagedEndIsLeftOutAndKeptAside) {
  struct Case {
    const char* name;
    const char* tail;
  };
  // Three tails break off in the middle of the text. The last is well formed and fails only when
  // played: the king cannot go from e1 to e3 in one move.
  const Case cases[] = {
      {"cut in a move", "[Event \"c\"]\n\n1. e4 e5 2. Nf"},
      {"cut in a tag", "[Event \"c\"]\n[White \"Yo"},
      {"cut in a comment", "[Event \"c\"]\n\n1. e4 { a comment that"},
      {"an illegal move", "[Event \"c\"]\n\n1. e4 e5 2. Ke3 *\n"},
  };
  const std::vector<PgnGame> good{Game(kScholarsMate, "1-0"), Game(kRuyLopez, "1/2-1/2")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(path_.parent_path());
    // Taken away so that the comparison below sees this case's text alone.
    fs::remove(path_.string() + ".damaged");
    WriteFile(path_, notation::pgn_text(good[0]) + notation::pgn_text(good[1]) + c.tail);

    GamesArchive archive(path_.string());
    EXPECT_TRUE(archive.readable());
    EXPECT_EQ(archive.damaged_count(), 1);
    ExpectSameGames(archive.games(), good);

    Play(archive, Game({"d4"}, "*"));
    // The tail is kept as it stood, followed by two line ends.
    EXPECT_EQ(FileText(path_.string() + ".damaged"), std::string(c.tail) + "\n\n");
    GamesArchive again(path_.string());
    EXPECT_EQ(again.damaged_count(), 0);
    // The two good games and the one just played; with the tail gone from the games file, the new
    // game directly follows them.
    EXPECT_EQ(again.size(), 3);
    EXPECT_EQ(again.in_progress(), 2);
  }
}

// Each round saves one game, causes a fault, checks that the next save reports failure and leaves
// the old text, then removes the fault and saves again.
TEST_F(GamesFile, AFailedWriteLeavesTheOldFile) {
  enum class Fault { kTemporaryFileBlocked, kFileSizeLimit, kFolderIsAFile };
  for (Fault fault : {Fault::kTemporaryFileBlocked, Fault::kFileSizeLimit, Fault::kFolderIsAFile}) {
    SCOPED_TRACE(static_cast<int>(fault));
    fs::remove_all(folder_ / "corvane-chess");
    // One folder deeper for this fault, so that "in" can be moved aside and a plain file put in
    // its place.
    const fs::path path =
        fault == Fault::kFolderIsAFile ? folder_ / "corvane-chess" / "in" / "games.pgn" : path_;
    GamesArchive archive(path.string());
    Play(archive, Game(kScholarsMate, "1-0"));
    const std::string old_text = FileText(path);
    ASSERT_FALSE(old_text.empty());

    rlimit old_limit{};
    // Read in every round, because the limit is set back after the save whichever fault was
    // chosen.
    getrlimit(RLIMIT_FSIZE, &old_limit);
    switch (fault) {
      case Fault::kTemporaryFileBlocked:
        // A folder of that name keeps the temporary file from being opened.
        fs::create_directory(path.string() + ".tmp");
        break;
      case Fault::kFileSizeLimit: {  // the write stops partway, as on a full disk
        // Writing past the limit raises SIGXFSZ, which by default ends the process; when ignored,
        // the write fails with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_limit;
        // Half the old text is less than the new text needs, so the write breaks off after it has
        // begun.
        limit.rlim_cur = old_text.size() / 2;
        setrlimit(RLIMIT_FSIZE, &limit);
        break;
      }
      case Fault::kFolderIsAFile:
        fs::rename(path.parent_path(), folder_ / "aside");
        WriteFile(path.parent_path(), "not a folder");
        break;
    }
    const bool saved = archive.save_current_game(Game(kRuyLopez, "0-1"));
    // The limit holds for the whole process, so it is lifted before the result is checked or
    // anything else is written.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_FALSE(saved);

    switch (fault) {
      case Fault::kTemporaryFileBlocked:
        EXPECT_EQ(FileText(path), old_text);
        fs::remove(path.string() + ".tmp");
        break;
      case Fault::kFileSizeLimit:
        EXPECT_EQ(FileText(path), old_text);
        // A temporary file written in part must be removed by the failed save itself.
        EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
        break;
      case Fault::kFolderIsAFile:
        EXPECT_EQ(FileText(path.parent_path()), "not a folder");
        fs::remove(path.parent_path());
        fs::rename(folder_ / "aside", path.parent_path());
        EXPECT_EQ(FileText(path), old_text);
        break;
    }
    // The archive kept the game: the next save writes both.
    ASSERT_TRUE(archive.save_current_game(Game({"e4"}, "*")));
    // The first game, the one whose save failed and the new one; had the failed save dropped its
    // game, there would be two.
    EXPECT_EQ(GamesArchive(path.string()).size(), 3);
  }
}

// A missing file counts as readable and empty, as the test of games read back shows. Something
// that is there but cannot be read does not, and a save is then refused.
TEST_F(GamesFile, AFileThatCannotBeReadIsNotWrittenOver) {
  fs::create_directories(path_);  // a folder where the file should be
  GamesArchive archive(path_.string());
  EXPECT_FALSE(archive.readable());
  EXPECT_FALSE(archive.save_current_game(Game(kRuyLopez, "*")));
  EXPECT_TRUE(fs::is_directory(path_));
}

TEST_F(GamesFile, ImportedGamesAreOthersAndExportedOnesReadBack) {
  // Carries both marks that an import has to drop, since the game was neither played here nor
  // rated for this user.
  PgnGame marked = Game(kRuyLopez, "*", {{"CorvaneInProgress", "Yes"}, {"CorvaneRated", "Yes"}});
  // The bad game stands between two good ones, to show that reading goes on behind it.
  const std::string text = notation::pgn_text(marked) + "[Event \"bad\"]\n\n1. e4 e5 2. Ke3 *\n\n" +
                           notation::pgn_text(Game(kScholarsMate, "1-0"));
  GamesRead read = read_pgn_games(text);
  ASSERT_EQ(read.games.size(), 2u);
  ASSERT_EQ(read.damaged.size(), 1u);
  EXPECT_EQ(read.damaged[0].fault.line, 3);
  EXPECT_NE(read.damaged[0].fault.reason.find("Ke3"), std::string::npos);

  GamesArchive archive(path_.string());
  Play(archive, Game({"c4"}, "*"));
  ASSERT_TRUE(archive.import_games(read.games));
  EXPECT_EQ(archive.size(), 3);
  EXPECT_EQ(archive.in_progress(), 0);  // the game being played, not the imported one
  EXPECT_FALSE(archive.entry(1).rated);
  EXPECT_FALSE(archive.entry(1).in_progress);

  // Out of order on purpose: the export must follow the order of the indexes given.
  const int chosen[] = {2, 1};
  const GamesRead exported = read_pgn_games(archive.export_pgn(chosen));
  ASSERT_TRUE(exported.damaged.empty());
  ExpectSameGames(exported.games, {archive.games()[2], archive.games()[1]});

  // Index 1 counts once though given twice, and 7, past the end, is passed over. Of three games
  // two stay, and the last moves from index 2 to 1.
  const int removed[] = {1, 1, 7};
  ASSERT_TRUE(archive.remove_games(removed));
  ASSERT_EQ(GamesArchive(path_.string()).size(), 2);
  EXPECT_EQ(GamesArchive(path_.string()).games()[1].moves, kScholarsMate);
}

// Of five games two count. The others are unrated, lack the opponent's rating or have no result
// yet.
TEST_F(GamesFile, TheRatingFollowsTheRatedGamesOnly) {
  GamesArchive archive(path_.string());
  const std::vector<PgnGame> games{
      Game(kScholarsMate, "1-0",
           {{"CorvaneSide", "White"}, {"CorvaneRated", "Yes"}, {"BlackElo", "1400"}}),
      Game(kRuyLopez, "0-1", {{"CorvaneSide", "White"}, {"BlackElo", "2000"}}),  // unrated
      Game(kRuyLopez, "1-0",
           {{"CorvaneSide", "Black"}, {"CorvaneRated", "Yes"}, {"WhiteElo", "1550"}}),
      Game(kRuyLopez, "1-0", {{"CorvaneSide", "White"}, {"CorvaneRated", "Yes"}}),  // no Elo
      Game(kRuyLopez, "*",
           {{"CorvaneSide", "White"}, {"CorvaneRated", "Yes"}, {"BlackElo", "1700"}}),
  };
  for (const PgnGame& game : games) Play(archive, game);
  const auto history = archive_rating_history(GamesArchive(path_.string()).games());
  // Scores are from the user's side: 1-0 is 1 with White in the first game and 0 with Black in the
  // third.
  const std::vector<rating::GameScore> expected{{1400, kEngineRatingDeviation, 1},
                                                {1550, kEngineRatingDeviation, 0}};
  const auto reference = rating::rating_history(expected);
  // The starting rating and one entry for each of the two games that count.
  ASSERT_EQ(history.size(), 3u);
  for (size_t i = 0; i < history.size(); ++i) EXPECT_EQ(history[i].rating, reference[i].rating);
  EXPECT_EQ(current_rating(archive.games()).rating, reference.back().rating);
}

}  // namespace
}  // namespace corvane::archive
