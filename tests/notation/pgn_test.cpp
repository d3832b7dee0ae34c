// SPDX-License-Identifier: GPL-3.0-or-later
// PGN read and written back: the export form, round trips over the moves
// that need care, the import form's extras, faults with their lines, hostile
// text, and games written by the match runner.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "notation/pgn_reader.h"
#include "notation/pgn_writer.h"
#include "test_positions.h"

namespace corvane::notation {
namespace {

// Runs PGN text through the reader and the writer and compares what comes out. Read goes through
// ReadPgnGame and is for text that must load, while Fault goes through read_pgn and is for text
// that must be refused. Most checks take the path text, PgnGame, pgn_text and text again, so that
// a reader and a writer that disagree show up as a difference in moves, tags or bytes. The
// parameterised suites inherit these two helpers, and the remaining tests build their text or
// their PgnGame in place. The fixture declares no data of its own, so no test here depends on
// another having run.
class Pgn : public WithEngineLibrary {
 protected:
  // The game read from text; a fault fails the test.
  static PgnGame Read(std::string_view text) { return ReadPgnGame(text); }
  // The opposite of Read: text that loads as a game is the failure. ADD_FAILURE is non-fatal and
  // may be used in a function that returns a value, so the caller goes on with an empty fault and
  // its own checks fail as well.
  static PgnFault Fault(std::string_view text) {
    PgnReadResult read = read_pgn(text);
    if (const auto* game = std::get_if<PgnGame>(&read)) {
      ADD_FAILURE() << "accepted, " << game->moves.size() << " moves:\n" << text;
      return {};
    }
    return std::get<PgnFault>(read);
  }
};

// Splits at runs of white space, line ends included, so wrapped move text gives the same words as
// unwrapped text. Blank text gives an empty vector.
std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST_F(Pgn, WritesTheExportForm) {
  PgnGame game;
  // The tags are given out of order on purpose. White must move up into the seven leading tags,
  // those not given are filled with question marks, and Annotator must come after SetUp and FEN.
  // Its quotes and backslash must each gain a backslash.
  game.tags = {{"Annotator", "A \"quoted\" \\ name"}, {"White", "You"}, {"Event", "Test"}};
  game.start_fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30";
  game.result = "1/2-1/2";
  // Four plies bring both kings back to where they stood, so the sequence stays legal however
  // often it repeats. Seven rounds make 28 plies: Black's at move 30, both sides' at 31 to 43, and
  // White's at 44.
  for (int i = 0; i < 7; ++i)
    for (const char* move : {"Kd7", "Kd2", "Ke8", "Ke1"}) game.moves.push_back(move);
  // Lines break between words only. The first move line has 77 characters and the next word, "
  // Kd7", would make it 81. A move number can be parted from its move, as "43." is here.
  EXPECT_EQ(pgn_text(game),
            "[Event \"Test\"]\n"
            "[Site \"?\"]\n"
            "[Date \"????.??.??\"]\n"
            "[Round \"?\"]\n"
            "[White \"You\"]\n"
            "[Black \"?\"]\n"
            "[Result \"1/2-1/2\"]\n"
            "[SetUp \"1\"]\n"
            "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 30\"]\n"
            "[Annotator \"A \\\"quoted\\\" \\\\ name\"]\n"
            "\n"
            "30... Kd7 31. Kd2 Ke8 32. Ke1 Kd7 33. Kd2 Ke8 34. Ke1 Kd7 35. Kd2 Ke8 36. Ke1\n"
            "Kd7 37. Kd2 Ke8 38. Ke1 Kd7 39. Kd2 Ke8 40. Ke1 Kd7 41. Kd2 Ke8 42. Ke1 Kd7 43.\n"
            "Kd2 Ke8 44. Ke1 1/2-1/2\n"
            "\n");
  EXPECT_EQ(Read(pgn_text(game)).moves, game.moves);
}

TEST_F(Pgn, StandardStartWritesNoSetUpAndAnEmptyGameOnlyItsResult) {
  const std::vector<std::string> lines = pgn_lines(PgnGame{});
  // Seven tags, a blank line, the result and a closing blank line make ten; a SetUp and FEN pair
  // would make twelve. The size is asserted because the lines below index into the vector.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[6], "[Result \"*\"]");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "*");
  EXPECT_EQ(lines[9], "");
}

struct RoundTripCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold only
  // characters GoogleTest accepts there, with no blanks or hyphens.
  const char* name;
  const char* fen;  // nullptr: the standard start
  const char* move_text;
  // The spelling can differ from move_text: "Ndf4" is expected back as "Nf4", because the other
  // knight, by then on e3, cannot reach f4.
  std::vector<std::string> moves;  // as the game record writes them
  const char* result;
};

// WithParamInterface adds GetParam to the existing fixture, so Read can be used in the
// parameterised test as well.
class PgnRoundTrip : public Pgn, public ::testing::WithParamInterface<RoundTripCase> {};

// Read, write, read and write again: the same moves, the same bytes.
TEST_P(PgnRoundTrip, ReadsWritesAndReadsBackTheSameBytes) {
  const RoundTripCase& c = GetParam();
  // A null fen gives bare move text with no tags at all, which also tests that the reader needs
  // none.
  std::string text = c.fen ? "[SetUp \"1\"]\n[FEN \"" + std::string(c.fen) + "\"]\n\n" : "";
  text += c.move_text;
  const PgnGame game = Read(text);
  EXPECT_EQ(game.moves, c.moves);
  EXPECT_EQ(game.result, c.result);
  // For the standard start nothing is said here about what start_fen holds. The comparison of the
  // two reads below still covers it.
  if (c.fen) {
    EXPECT_EQ(game.start_fen, c.fen);
  }

  // The input is not compared with the written text, since it may lack tags or spell a move with
  // more than it needs. Only text that the writer produced has to come back byte for byte.
  const std::string written = pgn_text(game);
  const PgnGame again = Read(written);
  EXPECT_EQ(again.moves, c.moves);
  EXPECT_EQ(again.start_fen, game.start_fen);
  EXPECT_EQ(pgn_text(again), written);
}

// These are moves whose notation depends on the position. "O-O+" gives check because the rook
// lands on f1, facing the king on f8. "exd8=N+" gives check because a knight on d8 attacks c6.
// "R1a2" names the rank because both rooks stand on the a-file, where a file letter would not tell
// them apart.
INSTANTIATE_TEST_SUITE_P(
    Games, PgnRoundTrip,
    ::testing::Values(
        RoundTripCase{"CastlingBothWays",
                      nullptr,
                      "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O d6 5. d3 Be6 6. Nc3 Qd7 7. Be3 "
                      "O-O-O *",
                      {"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "O-O", "d6", "d3", "Be6", "Nc3",
                       "Qd7", "Be3", "O-O-O"},
                      "*"},
        RoundTripCase{"CastlingWithCheck",
                      "5k2/8/8/8/8/8/8/4K2R w K - 0 1",
                      "1. O-O+ Ke7 *",
                      {"O-O+", "Ke7"},
                      "*"},
        RoundTripCase{"EnPassantBothSides",
                      nullptr,
                      "1. e4 Nf6 2. e5 d5 3. exd6 a5 4. a3 a4 5. b4 axb3 *",
                      {"e4", "Nf6", "e5", "d5", "exd6", "a5", "a3", "a4", "b4", "axb3"},
                      "*"},
        RoundTripCase{"PromotionsWithCheckAndMate",
                      "7k/P7/8/8/8/8/6p1/K7 w - - 0 1",
                      "1. a8=Q+ Kh7 2. Qb7+ Kh6 3. Qe4 g1=Q+ 4. Ka2 Qg2+ *",
                      {"a8=Q+", "Kh7", "Qb7+", "Kh6", "Qe4", "g1=Q+", "Ka2", "Qg2+"},
                      "*"},
        RoundTripCase{"UnderpromotionByCaptureWithCheck",
                      "3r4/4P3/2k5/8/8/8/8/K7 w - - 0 1",
                      "1. exd8=N+ Kd7 *",
                      {"exd8=N+", "Kd7"},
                      "*"},
        RoundTripCase{
            "PromotionMates", "k7/2P5/1K6/8/8/8/8/8 w - - 0 1", "1. c8=Q# 1-0", {"c8=Q#"}, "1-0"},
        RoundTripCase{"FromAPositionWithBlackToMove",
                      "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 7 30",
                      "30... Nf6 31. Nc3 Bb4 1/2-1/2",
                      {"Nf6", "Nc3", "Bb4"},
                      "1/2-1/2"},
        RoundTripCase{
            "FoolsMate", nullptr, "1. f3 e5 2. g4 Qh4# 0-1", {"f3", "e5", "g4", "Qh4#"}, "0-1"},
        RoundTripCase{"RivalsToldApart",
                      "1k6/8/8/3N1N2/8/R7/8/R3K3 w - - 0 1",
                      "1. Nfe3 Kb7 2. R1a2 Kb8 3. Ndf4 *",
                      {"Nfe3", "Kb7", "R1a2", "Kb8", "Nf4"},
                      "*"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pgn, PassesOverWhatTheImportFormAllows) {
  const std::string plain = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. O-O *";
  // Besides comments, nested variations and numeric marks, the game starts with a UTF-8 byte order
  // mark, ends its lines with CR LF, and spells moves loosely. "1.e4" has no blank, "Ng1f3" names
  // more than it must, and "0-0" uses zeros.
  const std::string rich =
      "\xEF\xBB\xBF% an escape line\r\n"
      "[Event \"Rich\"]\r\n[Result \"*\"]\r\n\r\n"
      "{An opening comment} 1.e4 e5!? 2. Ng1f3 $1 (2. f4 exf4 (2... d5) 3. Nf3) Nc6\r\n"
      "; a comment to the line's end\r\n"
      "3. Bb5 {multi\nline} 3... a6 $14 4. 0-0 *\r\n"
      "\r\n[Event \"A second game\"]\r\n\r\n1. d4 d5 *\r\n";
  const PgnGame game = Read(rich);
  // Comparing with the plain game also checks the spelling: "Ng1f3" must be stored as "Nf3" and
  // "0-0" as "O-O". The moves of the second game must not be appended.
  EXPECT_EQ(game.moves, Read(plain).moves);
  EXPECT_EQ(tag_value(game, "Event"), "Rich");
}

// What PGN copied from web pages carries besides the standard's own forms.
TEST_F(Pgn, ReadsWhatWebPagesPaste) {
  // Some literals below are split after "\xA0" because a hex escape takes in every hex digit that
  // follows. Joined to "e4" or "2." it would be read as one longer escape. The null move passes
  // here only because it stands in a variation; in the main line it is a fault.
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> moves;
  } cases[] = {
      {"en passant marked",
       "1. e4 Nf6 2. e5 d5 3. exd6 e.p. Nc6 *",
       {"e4", "Nf6", "e5", "d5", "exd6", "Nc6"}},
      {"en passant marked at the end",
       "1. e4 Nf6 2. e5 d5 3. exd6 e.p.",
       {"e4", "Nf6", "e5", "d5", "exd6"}},
      {"no-break spaces in UTF-8",
       "1.\xC2\xA0"
       "e4\xC2\xA0"
       "e5 2.\xC2\xA0Nf3 *",
       {"e4", "e5", "Nf3"}},
      {"no-break spaces in Latin-1",
       "1.\xA0"
       "e4 e5\xA0"
       "2.\xA0Nf3 *",
       {"e4", "e5", "Nf3"}},
      {"null move in a variation", "1. e4 (1. d4 -- 2. c4) e5 *", {"e4", "e5"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text).moves, c.moves) << c.name;
}

// PGN escapes only '"' and '\\' in a tag value; any other backslash, as in
// a path or a "\t" written by hand, is kept, and written back escaped.
TEST_F(Pgn, BackslashesInTagsOtherThanEscapesAreKept) {
  const PgnGame game =
      Read("[Event \"C:\\temp\\new\"]\n[Site \"say \\\"hi\\\" \\\\ bye\\t\"]\n\n1. e4 *");
  EXPECT_EQ(tag_value(game, "Event"), "C:\\temp\\new");
  EXPECT_EQ(tag_value(game, "Site"), "say \"hi\" \\ bye\\t");
  // The values are compared rather than the texts, because the written text doubles the
  // backslashes that the input left single.
  const PgnGame again = Read(pgn_text(game));
  EXPECT_EQ(tag_value(again, "Event"), tag_value(game, "Event"));
  EXPECT_EQ(tag_value(again, "Site"), tag_value(game, "Site"));
}

TEST_F(Pgn, CountsTheGamesOfAText) {
  struct Case {
    const char* name;
    std::string text;
    // A comment alone is no game, and a second block of tags before any move belongs to the same
    // game. A result inside a variation ends nothing. In the last case the count is 2 of three:
    // the game with the control byte is counted, the one after it is not.
    int games;
  } cases[] = {
      {"nothing", " \n{a comment}\n", 0},
      {"one game", "[Event \"a\"]\n[Site \"b\"]\n\n1. e4 e5 *\n\n", 1},
      {"tags after tags", "[Event \"a\"]\n\n[Site \"b\"]\n1. e4 *", 1},
      {"games ended by results", "1. e4 e5 1-0 1. d4 d5 0-1\n1. c4 1/2-1/2\n", 3},
      {"games without results", "[Event \"a\"]\n1. e4\n\n[Event \"b\"]\n1. d4", 2},
      {"a result inside a variation", "1. e4 (1. d4 *) e5 * 1. c4 *", 2},
      {"a fault in the second game", "1. e4 *\n1. d4 \x01 2. c4 *\n1. Nf3 *", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(pgn_game_count(c.text), c.games) << c.name;
}

// A tag of "?" names no result, so it does not clash with the one in the move text. A tag such as
// "1-0" that disagrees with the move text is a fault, as the ResultDiffersFromTag case shows.
TEST_F(Pgn, ResultComesFromTheTagWhenTheMoveTextHasNone) {
  EXPECT_EQ(Read("[Result \"1-0\"]\n\n1. e4 e5").result, "1-0");
  EXPECT_EQ(Read("1. e4 e5").result, "*");
  EXPECT_EQ(Read("[Result \"?\"]\n\n1. e4 e5 1/2-1/2").result, "1/2-1/2");
}

// Once moves have been read, a new tag starts the next game. Its Event must neither replace the
// first one nor be refused as a repeated tag.
TEST_F(Pgn, FirstGameEndsAtTheNextTagsWithoutAResult) {
  const PgnGame game = Read("[Event \"one\"]\n\n1. e4\n\n[Event \"two\"]\n\n1. d4 *");
  EXPECT_EQ(game.moves, std::vector<std::string>{"e4"});
  EXPECT_EQ(tag_value(game, "Event"), "one");
}

struct FaultCase {
  const char* name;
  // A std::string rather than a C string, so that the NulByte case can carry its zero. The length
  // 21 given there counts 9 characters for the first line with its line end, 7 up to the zero, the
  // zero itself, and 4 after it.
  std::string text;
  // Counted from 1, even for text without a game. A comment or variation left open is reported
  // where it was opened, not where the text ends: CommentNotClosed expects 2 although blank lines
  // follow. A tag without its bracket is reported where something else stands in its place.
  int line;
  const char* reason;  // part of the reason
};

class PgnFaults : public Pgn, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PgnFaults, NameTheLineOfTheFirstFault) {
  const FaultCase& c = GetParam();
  const PgnFault fault = Fault(c.text);
  EXPECT_EQ(fault.line, c.line) << fault.message();
  EXPECT_NE(fault.reason.find(c.reason), std::string::npos) << fault.message();
  // With a start position of 0, rfind can match only at the beginning, so this tests that the
  // message starts with the line number.
  EXPECT_EQ(fault.message().rfind("Line " + std::to_string(c.line) + ": ", 0), 0u);
}

// An ambiguous move is reported as illegal too: the knights on d5 and f5 both reach e3, so "Ne3"
// names neither. Several cases give a FEN tag without SetUp and are faulted only for their moves,
// whereas SetUp "1" without FEN is a fault in itself.
INSTANTIATE_TEST_SUITE_P(
    Texts, PgnFaults,
    ::testing::Values(
        FaultCase{"IllegalMove", "[Event \"x\"]\n\n1. e4 e5\n2. Ke3 *", 4, "illegal move Ke3"},
        FaultCase{"MoveAfterMate", "1. f3 e5 2. g4 Qh4# 3. a3 0-1", 1, "illegal move a3"},
        FaultCase{"AmbiguousMove", "[FEN \"1k6/8/8/3N1N2/8/8/8/4K3 w - - 0 1\"]\n\n1. Ne3 *", 3,
                  "illegal move Ne3"},
        FaultCase{"PromotionWithoutAPiece", "[FEN \"7k/P7/8/8/8/8/8/K7 w - - 0 1\"]\n1. a8 *", 2,
                  "illegal move a8"},
        FaultCase{"NullMove", "[Event \"x\"]\n\n1. e4 e5\n2. -- d5 *", 4, "null move \"--\""},
        FaultCase{"WordOfNoMove", "hello world", 1, "illegal move hello"},
        FaultCase{"EmptyText", "\n\n  \n", 1, "no game"},
        FaultCase{"OnlyAComment", "{nothing here}", 1, "no game"},
        FaultCase{"CommentNotClosed", "1. e4\n{cut off here\n\n", 2, "comment"},
        FaultCase{"VariationNotClosed", "1. e4 e5\n(1... c5 2. Nf3\n", 2, "variation"},
        FaultCase{"CloseWithoutOpen", "1. e4 ) e5", 1, "')'"},
        FaultCase{"VariationFirst", "(1. d4) 1. e4", 1, "before the first move"},
        FaultCase{"ResultInsideAVariation", "1. e4 (1. d4 1-0) *", 1, "inside a variation"},
        FaultCase{"TagNotClosed", "[Event \"x\"\n1. e4", 2, "not closed by ']'"},
        FaultCase{"TagValueNotClosed", "[Event \"x]\n1. e4", 1, "not closed by '\"'"},
        FaultCase{"TagWithoutValue", "[Event x]", 1, "no value"},
        FaultCase{"TagTwice", "[Event \"a\"]\n[Site \"b\"]\n[Event \"c\"]\n", 3, "twice"},
        FaultCase{"ResultDiffersFromTag", "[Result \"1-0\"]\n\n1. e4 e5\n0-1", 4, "differs"},
        FaultCase{"FenTagRefused", "[Event \"x\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n", 2,
                  "the FEN tag: White does not have"},
        FaultCase{"SetUpWithoutFen", "[SetUp \"1\"]\n\n1. e4 *", 1, "without a FEN tag"},
        FaultCase{"NulByte", std::string("1. e4 e5\n2. Nf3 \0 Nc6", 21), 2, "binary"},
        FaultCase{"ControlByteInAComment", "1. e4 {\x07}", 1, "binary"},
        FaultCase{"NotAsciiOutsideAComment", "1. e4 \xC3\xA9", 1, "not ASCII"},
        FaultCase{"StringInMoveText", "1. e4 \"e5\"", 1, "double quotes"},
        FaultCase{"DollarWithoutNumber", "1. e4 $ e5", 1, "'$'"},
        FaultCase{"OverlongWord", "1. " + std::string(300, 'a'), 1, "longer than 255"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every cut of a sound game reads as a game or gives a fault within it.
TEST_F(Pgn, TruncatedTextGivesAGameOrAFaultWithinIt) {
  // Tags, a comment, a variation and a numeric mark are all present, so that cuts fall inside each
  // of them.
  const std::string text =
      "[Event \"Cut\"]\n[FEN \"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1\"]\n\n"
      "1. O-O {castle} O-O-O (1... O-O 2. Kh1) 2. Rad1 $2 Rh7 1/2-1/2\n";
  // The bound is inclusive, so both the empty text and the whole text are tried.
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    const std::string_view prefix = std::string_view(text).substr(0, cut);
    const PgnReadResult read = read_pgn(prefix);
    if (const auto* fault = std::get_if<PgnFault>(&read)) {
      // A line end opens a new line even when nothing follows it, so a fault reported just after
      // the last one still lies within the text.
      const int lines = 1 + static_cast<int>(std::count(prefix.begin(), prefix.end(), '\n'));
      EXPECT_GE(fault->line, 1) << cut;
      EXPECT_LE(fault->line, lines) << cut << ": " << fault->message();
    }
  }
}

TEST_F(Pgn, RandomBytesNeverCrashTheReader) {
  // A fixed seed repeats the same samples on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 random(20261218);
  // Characters that PGN gives a meaning to, plus a control byte and a byte outside ASCII. Drawing
  // from these gets further into the reader than bytes of any value, most of which would be
  // refused at once.
  const std::string alphabet = "abcdefghNBRQKOx0123456789=+#-./ ()[]{}\"\\;$!?*\n\r\t\x01\xff";
  for (int sample = 0; sample < 3000; ++sample) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 120)(random);
    for (int i = 0; i < length; ++i)
      text += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
    const PgnReadResult read = read_pgn(text);
    if (const auto* fault = std::get_if<PgnFault>(&read)) {
      EXPECT_LE(fault->line, 1 + std::count(text.begin(), text.end(), '\n')) << text;
    }
  }
}

TEST_F(Pgn, HugeTextIsReadOrRefusedWithItsLine) {
  // The knights shuffle past the longest game the record can hold.
  std::string shuffle;
  for (int round = 0; round < kPgnMaxPlies / 4 + 1; ++round) shuffle += "Nf3 Nf6 Ng1 Ng8\n";
  const PgnFault too_long = Fault(shuffle);
  EXPECT_EQ(too_long.line, kPgnMaxPlies / 4 + 1);
  EXPECT_NE(too_long.reason.find("longer than 32000"), std::string::npos);

  // Variations nested a million deep are only counted.
  EXPECT_EQ(Fault("1. e4\n" + std::string(1'000'000, '(')).line, 2);
  // A comment of ten million characters is passed over.
  EXPECT_EQ(Read("1. e4 {" + std::string(10'000'000, 'c') + "} e5 *").moves.size(), 2u);
}

// Games written by the strength bench's match runner (engines of Debian
// against each other and ours), as it wrote them.
TEST_F(Pgn, MatchRunnerGamesLoadMoveForMove) {
  std::ifstream file(CORVANE_MATCH_GAMES);
  std::stringstream bytes;
  // A file that could not be opened leaves the text empty, which the assertion below reports
  // together with the path.
  bytes << file.rdbuf();
  const std::string text = bytes.str();
  ASSERT_FALSE(text.empty()) << CORVANE_MATCH_GAMES;

  std::vector<std::string> games;
  for (size_t start = 0; start < text.size();) {
    const size_t next = text.find("\n\n[Event", start);
    // The two line ends found stay with the game before them, so the next piece starts right at
    // its "[Event". For the last game, npos as the length takes the rest of the text.
    games.push_back(text.substr(start, next == std::string::npos ? next : next + 2 - start));
    start = next == std::string::npos ? text.size() : next + 2;
  }
  // Asserted because games[0] is used after the loop.
  ASSERT_EQ(games.size(), 4u);
  for (const std::string& written : games) {
    const PgnGame game = Read(written);
    std::vector<std::string> sans;
    // The first blank line ends the tags. After it the runner writes only move numbers, moves and
    // the result, so dropping the words that end in a dot leaves the moves with the result last.
    for (const std::string& word : Words(written.substr(written.find("\n\n"))))
      if (word.back() != '.') sans.push_back(word);
    const std::string result = sans.back();
    sans.pop_back();
    EXPECT_EQ(game.moves, sans);
    EXPECT_EQ(game.result, result);
    EXPECT_EQ(tag_value(game, "Termination"), "checkmate");
    EXPECT_EQ(Read(pgn_text(game)).moves, game.moves);
  }
  // The whole file is its first game.
  EXPECT_EQ(Read(text).moves, Read(games[0]).moves);
  // Reading stops after the first game, but counting goes through the whole text.
  EXPECT_EQ(pgn_game_count(text), 4);
}

TEST_F(Pgn, WrittenLinesFitEightyColumns) {
  PgnGame game;
  for (int i = 0; i < 60; ++i)
    for (const char* move : {"Nf3", "Nf6", "Ng1", "Ng8"}) game.moves.push_back(move);
  // A tag line is not wrapped, and this one runs past 200 characters. That is why the check below
  // starts after the blank line that ends the tags.
  game.tags = {{"Event", std::string(200, 'e')}};
  const std::vector<std::string> lines = pgn_lines(game);
  const auto blank = std::find(lines.begin(), lines.end(), "");
  // Asserted because blank + 1 would step past the end if no blank line were found.
  ASSERT_NE(blank, lines.end());
  for (auto line = blank + 1; line != lines.end(); ++line)
    EXPECT_LE(line->size(), static_cast<size_t>(kPgnLineLimit)) << *line;
  // The 240 plies must survive the wrapping, with none lost or joined at a line break.
  EXPECT_EQ(Read(pgn_text(game)).moves, game.moves);
}

}  // namespace
}  // namespace corvane::notation
