// SPDX-License-Identifier: GPL-3.0-or-later
// The game record as PGN and back: saving the game up to the shown
// position, loading a file's first game onto the board, and keeping the
// game when a file is refused.
#include "game/pgn_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_control.h"
#include "game/game_files.h"
#include "game/pgn_game_file.h"
#include "game/save_and_load.h"
#include "notation/pgn_reader.h"
#include "notation/position_text.h"
#include "tests/game/game_fixture.h"

using namespace corvane::game;

namespace corvane::game {
namespace {

using namespace corvane::notation;

namespace fs = std::filesystem;

// Each test works on the game control and recording window of GameCoreTest and adds a folder on
// disk, so loads and saves go through real files. The file dialog is replaced by Answer(), and
// what the user would be told is read back with Messages().
class PgnRecord : public GameCoreTest {
 protected:
  // The base fixture is set up first. The process id keeps test processes running side by side out
  // of each other's folder, and remove_all clears what an earlier run with the same id may have
  // left.
  void SetUp() override {
    GameCoreTest::SetUp();
    folder_ = fs::temp_directory_path() / ("pgn_record_test_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Without bytes nothing is written: the path then serves as a save target, as the name of a file
  // that does not exist, or as a file an earlier call wrote, which stays as it is.
  std::string File(const std::string& name, const std::string& bytes = {}) {
    const std::string path = (folder_ / name).string();
    // Binary mode keeps "\r\n" and odd bytes as given. The temporary stream closes at the end of
    // the statement, so the file is complete before anything loads it.
    if (!bytes.empty()) std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The file-name question, answered with path.
  static FileNameQuestion Answer(const std::string& path) {
    // The path is captured by value because the returned question is called after this function
    // has ended.
    return [path](FileNameMode, const std::string&) { return path; };
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& call : window.calls)
      if (call.rfind("show_message ", 0) == 0) messages.push_back(call.substr(13));
    // The 13 characters cut off are "show_message " with its space; rfind at position 0 matches
    // only at the start of the call.
    return messages;
  }
  static PgnGame ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    PgnReadResult read = read_pgn(bytes.str());
    // The fault's text is fetched only when the check fails, as the macro evaluates the streamed
    // part only then; std::get would throw on a game that was read. A failure returns an empty
    // game, so the calling test goes on to its own checks.
    EXPECT_TRUE(std::holds_alternative<PgnGame>(read)) << std::get<PgnFault>(read).message();
    return std::holds_alternative<PgnGame>(read) ? std::get<PgnGame>(read) : PgnGame{};
  }
  // Only the first FEN field, the piece placement, is kept, so side to move, castling rights and
  // counters do not enter the comparison.
  static std::string Board(const BoardPosition& position) {
    const std::string fen = notation::write_fen(position);
    return fen.substr(0, fen.find(' '));
  }

  fs::path folder_;
};

TEST_F(PgnRecord, SavesTheGameUpToTheShownPosition) {
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6", "Bb5"});
  show_ply(control(), 3);
  // The date is passed in, so the expected tag does not depend on the day the test runs. Half-move
  // 3 of 5 is shown, hence three moves and the open result "*".
  const PgnGame game = pgn_game_of_record(control().game(), "2026.12.18").value();
  EXPECT_EQ(game.moves, (std::vector<std::string>{"e4", "e5", "Nf3"}));
  EXPECT_EQ(game.result, "*");
  EXPECT_EQ(game.start_fen, kStandardStartFen);
  EXPECT_EQ(tag_value(game, "Date"), "2026.12.18");
  EXPECT_EQ(tag_value(game, "White"), kPgnUserName);
  EXPECT_EQ(tag_value(game, "Black"), kPgnEngineName);
}

TEST_F(PgnRecord, ShownPositionTextCountsTheClockAndTheMoves) {
  play_moves(control(), {"e4", "e5", "Nf3", "Nc6", "Bb5"});
  // Nf3, Nc6 and Bb5 are three half-moves without a capture or pawn move, so the clock reads 3;
  // Black's third move is still due, so the move number is 3 too.
  EXPECT_EQ(shown_position_fen(control().game()),
            "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3");
  show_ply(control(), 1);
  // The square e3 is named after e4 although no black pawn could capture there.
  EXPECT_EQ(shown_position_fen(control().game()),
            "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

TEST_F(PgnRecord, ResultOfTheShownPosition) {
  play_moves(control(), {"f3", "e5", "g4", "Qh4#"});
  // Here the result comes from the mate on the board, as the record holds moves only. One
  // half-move earlier the game is still open.
  EXPECT_EQ(pgn_game_of_record(control().game(), "").value().result, "0-1");
  show_ply(control(), 3);
  EXPECT_EQ(pgn_game_of_record(control().game(), "").value().result, "*");

  // A result token closing the record belongs to the position before it.
  start_position(game());
  // The token is the third cell while half-move 2 is shown, so the result has to be found one cell
  // past the shown position.
  fill_record(game(), {"e4", "e5", "1-0"});
  show_ply(control(), 2);
  EXPECT_EQ(pgn_game_of_record(control().game(), "").value().result, "1-0");
  // The bytes CB 9D are one UTF-8 character that the record uses for a half; PGN needs it written
  // out as 1/2-1/2.
  fill_record(game(), {"e4", "e5", "\xCB\x9D-\xCB\x9D"});
  EXPECT_EQ(pgn_game_of_record(control().game(), "").value().result, "1/2-1/2");
}

TEST_F(PgnRecord, RecordRowsHoldTheMissingWhiteMoveAndTheResult) {
  PgnGame game;
  // Black moves first here and the FEN counts from move 30, yet the record's rows are numbered
  // from 1.
  game.start_fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30";
  game.moves = {"Kd7", "Kd2", "Ke8"};
  game.result = "1/2-1/2";
  const RecordRows record = record_rows_of(game);
  ASSERT_EQ(record.rows.size(), 4u);
  EXPECT_EQ(record.rows[1], (MoveRow{"1.", "-", "Kd7"}));
  EXPECT_EQ(record.rows[2], (MoveRow{"2.", "Kd2", "Ke8"}));
  EXPECT_EQ(record.rows[3], (MoveRow{"3.", "1/2-1/2", ""}));
  // Five cells count: "-", Kd7, Kd2, Ke8 and the result. The empty cell after the result does not.
  EXPECT_EQ(record.ply_count, 5);
}

// A game from a position with Black to move, its user playing Black, ended
// by a result the board does not show: loaded and saved, it comes back.
TEST_F(PgnRecord, LoadedGameSavesBackAlike) {
  // The comment and the variation (4. d3) must leave no trace in the record, and the name "You" as
  // Black decides which side the user plays.
  const std::string pgn =
      "[Event \"Club\"]\n[White \"Corvane Chess\"]\n[Black \"You\"]\n[Result \"1-0\"]\n"
      "[FEN \"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 2 3\"]\n\n"
      "3... Nf6 {the Petrov's cousin} 4. Nc3 (4. d3) Bb4 1-0\n";
  load_game(control(), Answer(File("in.pgn", pgn)));
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(control().game().user_plays_white);
  EXPECT_EQ(control().game().stored_plies, 5);  // "-", three moves, the result
  // The result cell is stored but is no position to show, so the board stops at Bb4, half-move 4.
  EXPECT_EQ(control().game().shown_ply, 4);
  EXPECT_EQ(control().game().record_cell(1, 1), "-");
  EXPECT_EQ(Board(control().game().position),
            "r1bqk2r/pppp1ppp/2n2n2/4p3/1b2P3/2N2N2/PPPP1PPP/R1BQKB1R");
  EXPECT_FALSE(control().game().position.black_to_move());
  EXPECT_TRUE(engine().position_stale());
  // The counters go on from the FEN's "2 3": three quiet half-moves take the clock from 2 to 5,
  // and Black's moves Nf6 and Bb4 take the move number from 3 to 5.
  EXPECT_EQ(shown_position_fen(control().game()),
            "r1bqk2r/pppp1ppp/2n2n2/4p3/1b2P3/2N2N2/PPPP1PPP/R1BQKB1R w KQkq - 5 5");

  // The upper-case ending must still choose the PGN format, or ReadFile could not parse what was
  // saved.
  const std::string saved = File("out.PGN");
  save_game(control(), Answer(saved));
  EXPECT_TRUE(Messages().empty());
  const PgnGame game = ReadFile(saved);
  EXPECT_EQ(game.start_fen, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 2 3");
  // The "-" that fills White's cell in the record is no move and must not reach the file.
  EXPECT_EQ(game.moves, (std::vector<std::string>{"Nf6", "Nc3", "Bb4"}));
  EXPECT_EQ(game.result, "1-0");
  EXPECT_EQ(tag_value(game, "Black"), kPgnUserName);

  // Stepped back to the start, the board shows the start with Black to move.
  show_ply(control(), 1);
  // Half-move 1 is the "-" cell, which moves nothing, so the position is still the one from the
  // FEN.
  EXPECT_TRUE(control().game().position.black_to_move());
}

// Players, event and date are the loaded game's, also once the user has
// played on from it; a new game, or one loaded from a tab file, gets its own.
TEST_F(PgnRecord, LoadedGameKeepsItsTagsUntilANewGame) {
  const std::vector<std::pair<std::string, std::string>> tags = {
      {"Event", "Club"}, {"Site", "Town"}, {"Date", "1999.01.02"}, {"Round", "3"},
      {"White", "Ann"},  {"Black", "Bob"}, {"Annotator", "Cy"}};
  std::string pgn;
  for (const auto& [name, value] : tags) pgn += "[" + name + " \"" + value + "\"]\n";
  load_game(control(), Answer(File("in.pgn", pgn + "\n1. e4 e5 *\n")));
  ASSERT_TRUE(Messages().empty());

  const std::string saved = File("out.pgn");
  save_game(control(), Answer(saved));
  // The lists are compared whole, so a tag added, lost or moved fails the test as well as a
  // changed value.
  EXPECT_EQ(ReadFile(saved).tags, tags);
  play_moves(control(), {"Nf3"});
  save_game(control(), Answer(saved));
  const PgnGame played_on = ReadFile(saved);
  EXPECT_EQ(played_on.tags, tags);
  EXPECT_EQ(played_on.moves, (std::vector<std::string>{"e4", "e5", "Nf3"}));

  control().new_game_as(true);
  play_moves(control(), {"d4"});
  save_game(control(), Answer(saved));
  const PgnGame new_game = ReadFile(saved);
  EXPECT_EQ(tag_value(new_game, "Event"), kPgnEventName);
  EXPECT_EQ(tag_value(new_game, "Date"), pgn_date_today());
  EXPECT_EQ(tag_value(new_game, "White"), kPgnUserName);
  // Annotator is a tag the program's own games do not fill, so a value here would be left over
  // from the loaded game.
  EXPECT_EQ(tag_value(new_game, "Annotator"), "");

  // Loads the file written above once more, to bring Ann and Bob back. Without this step the new
  // game would already have replaced them, and the tab file would prove nothing.
  load_game(control(), Answer(File("in.pgn")));
  // The header marks Black as the user's side, so the Black tag must be the user's name and not
  // Bob.
  load_game(control(), Answer(File("tab.txt", "\tWhite\tBlack(You)\r\n1.\te4\te5\r\n")));
  ASSERT_TRUE(Messages().empty());
  save_game(control(), Answer(saved));
  EXPECT_EQ(tag_value(ReadFile(saved), "Black"), kPgnUserName);
}

TEST_F(PgnRecord, PositionWithoutMovesLoads) {
  load_game(
      control(),
      Answer(File("fen.pgn", "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\n\n*\n")));
  EXPECT_TRUE(Messages().empty());
  // The one stored cell is the "-" for White's missing move; the "*" adds none.
  EXPECT_EQ(control().game().stored_plies, 1);
  EXPECT_EQ(control().game().shown_ply, 1);
  EXPECT_EQ(notation::write_fen(control().game().position), "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
}

TEST_F(PgnRecord, RefusedFileKeepsTheGame) {
  play_moves(control(), {"d4", "d5"});
  // A copy, taken before the loads, so that it cannot change along with the game it is compared
  // to.
  const auto record = control().game().record;
  const std::string board = notation::write_fen(control().game().position);

  load_game(
      control(),
      Answer(File("bad.pgn", "[Event \"x\"]\n\n1. e4 e5\n2. Nf3 Nf6 3. Nxe5 Nxe4 4. Qe2 Qxe2\n")));
  // No bytes are given, so this file does not exist; it accounts for the second message, "Error!".
  load_game(control(), Answer(File("missing.pgn")));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Line 4: illegal move Qxe2", "Error!"}));
  EXPECT_EQ(control().game().record, record);
  EXPECT_EQ(control().game().stored_plies, 2);
  EXPECT_EQ(notation::write_fen(control().game().position), board);
}

// The tab-separated file takes an ambiguous "Nd4" as its first rival, and
// the board plays it so: PGN and the position text hold what the board shows.
TEST_F(PgnRecord, TabFileGameWithAnAmbiguousMoveSavesAsTheBoardPlaysIt) {
  load_game(control(), Answer(File("lenient.txt",
                                   "\tWhite(You)\tBlack\r\n1.\tNf3\tNf6\r\n2.\tNc3\tNc6\r\n"
                                   "3.\tNb5\ta6\r\n4.\tNd4\tNxd4\r\n5.\tNxd4\te5\r\n")));
  ASSERT_TRUE(Messages().empty());
  ASSERT_EQ(control().game().shown_ply, 10);
  // Both white knights can reach d4, and the other one recaptures there, so this final position is
  // the same whichever went first. That is why the test steps back to half-move 7 below.
  EXPECT_EQ(shown_position_fen(control().game()),
            "r1bqkb1r/1ppp1ppp/p4n2/4p3/3N4/8/PPPPPPPP/R1BQKB1R w KQkq e6 0 6");

  const std::string saved = File("lenient.pgn");
  save_game(control(), Answer(saved));
  EXPECT_TRUE(Messages().empty());
  const PgnGame game = ReadFile(saved);
  show_ply(control(), 7);
  // The square (2, 4) is b5. Right after 4. Nd4 it is empty if the b5 knight moved, and the PGN
  // must then say Nbd4; otherwise the f3 knight went and it must say Nfd4.
  const bool knight_left_b5 = control().game().position.at(2, 4) == kEmpty;
  EXPECT_EQ(game.moves,
            (std::vector<std::string>{"Nf3", "Nf6", "Nc3", "Nc6", "Nb5", "a6",
                                      knight_left_b5 ? "Nbd4" : "Nfd4", "Nxd4", "Nxd4", "e5"}));
}

// A cell the board passes over without a move cannot be written as PGN:
// the save says so and writes nothing, rather than the moves before it.
TEST_F(PgnRecord, RecordWithACellThatNamesNoMoveIsNotSaved) {
  // After e4 e5 the white king on e1 cannot reach e3, so the third cell names no move, while
  // half-move 4 lies beyond it.
  fill_record(game(), {"e4", "e5", "Ke3", "Nc6"});
  show_ply(control(), 4);
  const std::string saved = File("gap.pgn");
  save_game(control(), Answer(saved));
  EXPECT_EQ(Messages(), std::vector<std::string>{kUnwritableGameMessage});
  // Not even an empty file may be left, so the record has to be checked before the file is opened.
  EXPECT_FALSE(fs::exists(saved));
  EXPECT_FALSE(pgn_game_of_record(control().game(), ""));

  // Up to the cell before it the game is written.
  show_ply(control(), 2);
  EXPECT_EQ(pgn_game_of_record(control().game(), "").value().moves,
            (std::vector<std::string>{"e4", "e5"}));
}

// The message is independent of the moves: a file can load and still bring one, as the case with
// three games does.
struct WebPgnCase {
  const char* name;
  std::string text;
  std::vector<std::string> moves;  // none: the file is refused
  const char* message;             // "" for none
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const WebPgnCase& c, std::ostream* out) { *out << c.name; }

// PgnRecord already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WebPgnFiles : public PgnRecord, public ::testing::WithParamInterface<WebPgnCase> {};

// PGN as web pages give it loads, or is refused with its line named; of
// several games the first is shown, and the user told so.
TEST_P(WebPgnFiles, LoadOrNameTheFault) {
  const WebPgnCase& c = GetParam();
  // Gives a refused file a game to leave alone, and a loaded one a game to replace.
  play_moves(control(), {"d4", "d5"});
  load_game(control(), Answer(File("web.pgn", c.text)));
  const std::vector<std::string> no_message, kept_game = {"d4", "d5"};
  EXPECT_EQ(Messages(), *c.message ? std::vector<std::string>{c.message} : no_message);
  std::vector<std::string> record;
  // Half-moves are counted from 1. The closing "*" makes no cell, so the record has to equal the
  // listed moves exactly.
  for (int ply = 1; ply <= control().game().stored_plies; ++ply)
    record.push_back(control().game().half_move_text(ply));
  EXPECT_EQ(record, c.moves.empty() ? kept_game : c.moves);
}

// The no-break space comes both as UTF-8 (C2 A0) and as the single byte A0. The literal is split
// before "e4" and "e5" because a hex escape would take those characters as further digits. In the
// last case the third game has no tags, so it is told apart only by the "*" that ends the second.
// Test names may hold only letters, digits and underscores, hence names such as "NullMove".
INSTANTIATE_TEST_SUITE_P(
    Texts, WebPgnFiles,
    ::testing::Values(WebPgnCase{"EnPassantMarked",
                                 "1. e4 Nf6 2. e5 d5 3. exd6 e.p. *",
                                 {"e4", "Nf6", "e5", "d5", "exd6"},
                                 ""},
                      WebPgnCase{"NoBreakSpaces",
                                 "1.\xC2\xA0"
                                 "e4\xC2\xA0"
                                 "e5 2.\xA0Nf3 *",
                                 {"e4", "e5", "Nf3"},
                                 ""},
                      WebPgnCase{"NullMove",
                                 "[Event \"x\"]\n\n1. e4 e5\n2. -- d5 *",
                                 {},
                                 "Line 4: the null move \"--\": the board cannot pass a turn"},
                      WebPgnCase{
                          "ThreeGames",
                          "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4 *\n\n1. c4 *\n",
                          {"e4"},
                          "The file holds 3 games; the first is shown."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PgnRecord, BackslashInATagIsKeptAndSavedBack) {
  // The file holds single backslashes. PGN uses a backslash to escape a quote or another
  // backslash, so one before "g" or "t" has to be kept as an ordinary character.
  load_game(control(), Answer(File("path.pgn", "[Event \"C:\\games\\temp\"]\n\n1. e4 *\n")));
  ASSERT_TRUE(Messages().empty());
  const std::string saved = File("saved.pgn");
  save_game(control(), Answer(saved));
  // Reading the saved file back shows that writing and reading agree: the backslashes are neither
  // lost nor doubled.
  EXPECT_EQ(tag_value(ReadFile(saved), "Event"), "C:\\games\\temp");
}

// Only the last extension counts, in either case, and a bare "pgn" without a dot is no extension.
TEST_F(PgnRecord, PgnFileNames) {
  EXPECT_TRUE(is_pgn_file_name("/home/u/game.pgn"));
  EXPECT_TRUE(is_pgn_file_name("GAME.PGN"));
  EXPECT_FALSE(is_pgn_file_name("game.pgn.txt"));
  EXPECT_FALSE(is_pgn_file_name("pgn"));
}

}  // namespace
}  // namespace corvane::game
