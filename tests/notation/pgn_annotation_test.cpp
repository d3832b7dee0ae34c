// SPDX-License-Identifier: GPL-3.0-or-later
// A move's annotations in PGN: evaluations, clocks, NAGs and glyphs,
// comments and one variation, written in their places and read back;
// the forms other programs write; malformed commands passed over; and the
// clock's text.
#include <gtest/gtest.h>

#include <random>

#include "notation/clock_text.h"
#include "notation/pgn_comment.h"
#include "notation/pgn_reader.h"
#include "notation/pgn_writer.h"
#include "test_positions.h"

namespace corvane::notation {

// Checks that move annotations survive the way from a PgnGame to PGN text and back. Most tests
// build a game or a text, pass it through pgn_text and the reader, and compare the annotations of
// each move by its index. Others feed the reader foreign, malformed or random comments and state
// what must remain of them. The last two cover the clock's text alone, written and read. The
// PrintTo functions let gtest show values on failure; they stand in the types' own namespace
// because gtest finds them by argument lookup.
void PrintTo(const PgnEval& eval, std::ostream* out) { *out << eval_text(eval); }

// A missing evaluation or clock prints as "-", so a clock at 0 can be told from no clock at all.
void PrintTo(const PgnMoveAnnotation& a, std::ostream* out) {
  *out << "{eval " << (a.eval ? eval_text(*a.eval) : "-") << ", clock "
       << (a.clock_ms ? std::to_string(*a.clock_ms) : "-") << ", nag " << a.nag << ", comment \""
       << a.comment << "\", variation";
  for (const std::string& move : a.variation) *out << " " << move;
  *out << "}";
}

namespace {

class PgnAnnotations : public WithEngineLibrary {
 protected:
  static PgnGame Read(std::string_view text) { return ReadPgnGame(text); }
  // The move text of the written game: what follows the tags' blank line.
  static std::string MoveText(const PgnGame& game) {
    const std::string text = pgn_text(game);
    // The games in these tests need not set tags, but the search relies on the blank line that the
    // writer puts before the moves. Adding 2 steps over both line ends.
    return text.substr(text.find("\n\n") + 2);
  }
  // The annotation of move at of text's game; an empty one when the game
  // has none.
  static PgnMoveAnnotation AnnotationOf(std::string_view text, size_t at) {
    const PgnGame game = Read(text);
    // The reader leaves the list empty when no move has an annotation. Otherwise it holds one
    // entry per move, even for moves without any.
    if (game.annotations.empty()) return {};
    EXPECT_EQ(game.annotations.size(), game.moves.size()) << text;
    // EXPECT_EQ does not stop the test, so the index is checked again before it is used.
    return at < game.annotations.size() ? game.annotations[at] : PgnMoveAnnotation{};
  }
};

// Without mate, value is in hundredths of a pawn, so 35 is written as 0.35. With mate it is the
// number of moves, and black_mates names the side. The side needs its own flag because a mate in 0
// has no sign to carry it.
PgnMoveAnnotation Eval(bool mate, int value, bool black_mates = false) {
  PgnMoveAnnotation annotation;
  annotation.eval = PgnEval{.mate = mate, .value = value, .black_mates = black_mates};
  return annotation;
}

// One game carries annotations of every kind, and both the exact text and the reading of it are
// compared. The text loses some detail, so the expected game is adjusted before the second
// comparison.
TEST_F(PgnAnnotations, WritesEachAfterItsMoveAndReadsThemBack) {
  PgnGame game;
  game.moves = {"e4", "e5", "Nf3", "Nc6", "Bc4", "Qh4", "Nxh4"};
  game.result = "1-0";
  game.start_eval = PgnEval{.value = 20};
  // Annotations go by move index, counted over both sides: index 5 is Black's third move.
  game.annotations.resize(game.moves.size());
  game.annotations[0].eval = PgnEval{.value = 35};
  game.annotations[0].clock_ms = 299'600;
  // A closing brace would end the comment early, so the writer turns braces into parentheses. The
  // expected text below has them, and the expected annotation is changed to match.
  game.annotations[2].comment = "the knight {comes} out";
  game.annotations[5].eval = PgnEval{.value = -250};
  game.annotations[5].nag = kNagBlunder;
  // A variation replaces the move it belongs to. This one stands in for Qh4, so it is numbered
  // from 3... and starts with a Black move.
  game.annotations[5].variation = {"Nf6", "d3", "Bc5"};
  game.annotations[6].nag = 14;
  // The order after a move is NAG, then comment, then variation, and within a comment the commands
  // come before the free text. Black's move gets its number again after a comment, as in 1... e5,
  // but not directly after White's move, as in 3. Bc4 Qh4. Line ends fall between words, even
  // inside a comment.
  EXPECT_EQ(MoveText(game),
            "{ [%eval 0.20] } 1. e4 { [%eval 0.35] [%clk 0:04:59] } 1... e5 2. Nf3 { the\n"
            "knight (comes) out } 2... Nc6 3. Bc4 Qh4 $4 { [%eval -2.50] } ( 3... Nf6 4. d3\n"
            "Bc5 ) 4. Nxh4 $14 1-0\n\n");

  const PgnGame again = Read(pgn_text(game));
  EXPECT_EQ(again.moves, game.moves);
  EXPECT_EQ(again.start_eval, game.start_eval);
  game.annotations[0].clock_ms = 299'000;  // the text holds whole seconds
  game.annotations[2].comment = "the knight (comes) out";
  EXPECT_EQ(again.annotations, game.annotations);
  // What the first writing loses is lost once: writing the game that was read gives the same text
  // again.
  EXPECT_EQ(pgn_text(again), pgn_text(game));
}

// Writes and reads each kind of annotation on its own, once on a White move and once on a Black
// one, so a failure names a single kind.
TEST_F(PgnAnnotations, EachKindRoundTripsOnWhitesAndBlacksMove) {
  struct Case {
    const char* name;
    PgnMoveAnnotation annotation;
  };
  // Minus 5 is the delicate number: it is written as -0.05, where the whole part is zero and the
  // sign must still appear. The two mates in 0 differ only in black_mates.
  std::vector<Case> cases = {
      {"pawns", Eval(false, 35)},
      {"minus pawns", Eval(false, -250)},
      {"less than a pawn below zero", Eval(false, -5)},
      {"zero", Eval(false, 0)},
      {"large", Eval(false, 123456)},
      {"White mates", Eval(true, 3)},
      {"Black mates", Eval(true, 3, true)},
      {"White has mated", Eval(true, 0)},
      {"Black has mated", Eval(true, 0, true)},
  };
  // Each case starts from an empty annotation, so nothing set for one reaches the next.
  const auto add = [&cases](const char* name, auto set) {
    PgnMoveAnnotation annotation;
    set(annotation);
    cases.push_back({name, annotation});
  };
  add("clock", [](auto& a) { a.clock_ms = 3'723'000; });
  // Zero is a clock reading, not a missing one, and must still be there after the round trip.
  add("clock at zero", [](auto& a) { a.clock_ms = 0; });
  add("a glyph", [](auto& a) { a.nag = kNagDubious; });
  // 255 is the highest NAG the reader keeps; $256 is passed over in a later test.
  add("a NAG without a glyph", [](auto& a) { a.nag = 255; });
  // The semicolon, parentheses and square brackets have meanings of their own in PGN, but must
  // stay plain text inside a comment.
  add("comment", [](auto& a) { a.comment = "only text; and (brackets) [x]"; });
  add("variation", [](auto& a) { a.variation = {"d4", "d5", "c4"}; });
  add("all at once", [](auto& a) {
    // This assigns the whole annotation, so it has to come before the single fields are set.
    a = Eval(true, 2, true);
    a.clock_ms = 59'000;
    a.nag = kNagMistake;
    a.comment = "why";
    a.variation = {"Nf3", "Nf6"};
  });
  for (const Case& c : cases) {
    for (const size_t at : {size_t{0}, size_t{1}}) {
      PgnGame game;
      game.moves = {"e4", "e5", "Nf3"};
      game.annotations.resize(3);
      game.annotations[at] = c.annotation;
      // The variations in the table start with a White move and would be illegal in Black's place,
      // where the reader would drop them. A variation that fits after 1. e4 is used there.
      if (at == 1 && !c.annotation.variation.empty()) game.annotations[1].variation = {"c5", "Nf3"};
      const PgnGame again = Read(pgn_text(game));
      EXPECT_EQ(again.moves, game.moves) << c.name << " on move " << at;
      EXPECT_EQ(again.annotations, game.annotations) << c.name << " on move " << at << "\n"
                                                     << pgn_text(game);
    }
  }
}

// The texts here are in forms that pgn_text does not write itself, so only the reading is
// compared, at the move index given by at.
TEST_F(PgnAnnotations, ReadsWhatOtherProgramsWrite) {
  struct Case {
    const char* name;
    std::string text;
    size_t at;
    PgnMoveAnnotation expected;
  };
  // Builds the expected annotation from an empty one, so fields a case does not mention must be
  // absent.
  const auto with = [](auto set) {
    PgnMoveAnnotation annotation;
    set(annotation);
    return annotation;
  };
  // The first usable item of a kind wins. Of two evaluations 0.5 stays, and of $1 and $18 the $1
  // stays. An illegal variation does not count, so the next one is taken. Evaluations round to
  // hundredths: -0.355 becomes -36. $0 and $256 leave the annotation empty. Several comments are
  // joined with one space.
  const Case cases[] = {
      {"clock with tenths", "1. e4 {[%clk 0:04:59.6]} e5 *", 0,
       with([](auto& a) { a.clock_ms = 299'600; })},
      {"clock without hours", "1. e4 { [%clk 4:59] } *", 0,
       with([](auto& a) { a.clock_ms = 299'000; })},
      {"evaluation with a depth", "1. e4 { [%eval +1.2,20] } *", 0,
       with([](auto& a) { a.eval = PgnEval{.value = 120}; })},
      {"evaluation rounded", "1. e4 { [%eval -0.355] } *", 0,
       with([](auto& a) { a.eval = PgnEval{.value = -36}; })},
      {"evaluation in whole pawns", "1. e4 e5 { [%eval 3] } *", 1,
       with([](auto& a) { a.eval = PgnEval{.value = 300}; })},
      {"commands and text in any order", "1. e4 {good [%clk 0:01:00] move [%eval 0.1]} *", 0,
       with([](auto& a) {
         // The command stands in the middle of the words, and removing it leaves "good" and "move"
         // joined by a single space.
         a.eval = PgnEval{.value = 10};
         a.clock_ms = 60'000;
         a.comment = "good move";
       })},
      {"two comments", "1. e4 {one} {two [%eval 0.5]} {[%eval 0.7]} *", 0, with([](auto& a) {
         a.eval = PgnEval{.value = 50};
         a.comment = "one two";
       })},
      {"a comment to the line's end", "1. e4 ; [%eval 0.3] to the end\n e5 *", 0, with([](auto& a) {
         // A semicolon comment ends with its line, so the e5 on the next line is a move again.
         a.eval = PgnEval{.value = 30};
         a.comment = "to the end";
       })},
      {"blanks and line ends made single spaces", "1. e4 {  a\n\tb  } *", 0,
       with([](auto& a) { a.comment = "a b"; })},
      {"glyph suffix", "1. e4!? *", 0, with([](auto& a) { a.nag = kNagInteresting; })},
      {"the first NAG", "1. e4 $1 $18 ?? *", 0, with([](auto& a) { a.nag = kNagGood; })},
      {"glyphs that are no NAG, then one", "1. e4 !!! e.p. $3 *", 0,
       with([](auto& a) { a.nag = kNagBrilliant; })},
      {"a NAG out of range", "1. e4 $256 $0 *", 0, PgnMoveAnnotation{}},
      {"the first variation, numbers and all", "1. e4 e5 (1...c5 2.Nf3) (1... e6) *", 1,
       with([](auto& a) {
         // Move numbers are stripped even when they touch the move, as in "1...c5". The second
         // variation is ignored because the first was kept.
         a.variation = {"c5", "Nf3"};
       })},
      {"a nested variation passed over", "1. e4 (1. d4 d5 (1... Nf6 2. c4) 2. c4) e5 *", 0,
       with([](auto& a) {
         // The inner parentheses are skipped as a whole, and the outer variation goes on with c4
         // after them.
         a.variation = {"d4", "d5", "c4"};
       })},
      {"an illegal variation dropped, the next kept", "1. e4 (1. Ke2) (1. Nf3 Nf6) e5 *", 0,
       with([](auto& a) {
         a.variation = {"Nf3", "Nf6"};
       })},
      {"a variation with a null move dropped", "1. e4 (1. d4 -- 2. c4) e5 *", 0,
       PgnMoveAnnotation{}},
      {"variation moves written as the record writes them",
       "1. e4 e5 2. Nf3 (2. Qh5 Nc6 3. Qxf7) *", 2, with([](auto& a) {
         // The text has Qxf7 without a sign, but the stored move gains its check sign.
         a.variation = {"Qh5", "Nc6", "Qxf7+"};
       })},
      {"a comment and NAG inside a variation passed over", "1. e4 (1. d4 {[%eval 9]} $4) *", 0,
       with([](auto& a) { a.variation = {"d4"}; })},
  };
  for (const Case& c : cases) EXPECT_EQ(AnnotationOf(c.text, c.at), c.expected) << c.name;
}

TEST_F(PgnAnnotations, StartEvaluationComesFromCommentsBeforeTheFirstMove) {
  EXPECT_EQ(Read("[Event \"x\"]\n{[%eval 0.15]} 1. e4 *").start_eval, PgnEval{.value = 15});
  // The minus after # does not become a negative value: it sets black_mates, and the number of
  // moves stays 2.
  EXPECT_EQ(Read("{[%eval #-2]}\n1. e4 *").start_eval,
            (PgnEval{.mate = true, .value = 2, .black_mates = true}));
  EXPECT_EQ(Read("{plain words} 1. e4 *").start_eval, std::nullopt);
  // Only the start's evaluation: the game's moves have no annotations.
  EXPECT_TRUE(Read("{[%eval 0.15]} 1. e4 *").annotations.empty());
}

// Commands that are not what they claim to be are passed over, never a
// fault; the moves around them are read as before.
TEST_F(PgnAnnotations, MalformedCommandsArePassedOver) {
  // Each comment is put behind 1. e4, and free_text is all that may remain of it.
  struct Case {
    const char* name;
    const char* comment;
    std::string free_text;  // what stays of it
  } cases[] = {
      {"eval without a value", "[%eval]", ""},
      {"eval of words", "[%eval abc]", ""},
      {"eval of a sign", "[%eval -]", ""},
      {"eval of a point", "[%eval .]", ""},
      {"mate without moves", "[%eval #]", ""},
      {"mate in a fraction", "[%eval #1.5]", ""},
      {"too many digits", "[%eval 99999999999]", ""},
      {"two signs", "[%eval --1]", ""},
      {"clock with minutes above 59", "[%clk 1:99:00]", ""},
      {"clock of words", "[%clk soon]", ""},
      {"clock with a sign", "[%clk -0:01:00]", ""},
      {"unknown command", "[%csl Ga1,Rb2]", ""},
      {"command without a name", "[%]", ""},
      {"command not closed", "words [%eval 0.3 more", "words"},
      {"bracket without a command", "[eval 0.3]", "[eval 0.3]"},
  };
  for (const Case& c : cases) {
    const std::string text = "1. e4 {" + std::string(c.comment) + "} e5 *";
    const PgnGame game = Read(text);
    EXPECT_EQ(game.moves, (std::vector<std::string>{"e4", "e5"})) << c.name;
    // Only the comment is set here, so the comparison also proves that no evaluation or clock was
    // taken from the command. For an empty free_text the game may have no annotations at all, and
    // AnnotationOf then returns an empty one.
    PgnMoveAnnotation expected;
    expected.comment = c.free_text;
    EXPECT_EQ(AnnotationOf(text, 0), expected) << c.name;
  }
}

// Random comments, glyphs and variations around legal moves: the reader
// never crashes, and what it reads writes and reads back the same.
TEST_F(PgnAnnotations, RandomAnnotationsReadAndRoundTrip) {
  // The fixed seed makes a run repeatable. The engine's numbers are set by the C++ standard, but
  // the distribution's are not, so another standard library may draw other samples.
  std::mt19937 random(20270104);
  // The characters are those of commands, numbers and moves, so near-valid commands come up often.
  const std::string alphabet = "[%evalck]#-+.,:0123456789 {}()$!?abNf3e4";
  const auto pick = [&](size_t n) {
    // n must be at least 1, since n - 1 would wrap around for 0.
    return std::uniform_int_distribution<size_t>(0, n - 1)(random);
  };
  for (int sample = 0; sample < 2000; ++sample) {
    std::string text = "1. e4 ";
    for (int part = 0; part < 3; ++part) {
      std::string inside;
      const size_t length = pick(30);
      for (size_t i = 0; i < length; ++i) {
        const char c = alphabet[pick(alphabet.size())];
        // A closing brace would end the comment too soon and leave the rest to be read as moves,
        // which may rightly be a fault.
        if (c != '{' && c != '}') inside += c;
      }
      // About half the comments start like a command. Nothing adds the closing bracket, so
      // unclosed commands are common too.
      text += pick(2) ? "{[%" + inside + "} " : "{" + inside + "} ";
    }
    // The numbers run from 0 to 299, so NAGs on both sides of the accepted range come up.
    text += pick(2) ? "$" + std::to_string(pick(300)) + " " : "?! ";
    text += "e5 *";
    // read_pgn is called directly so that a fault can be reported with the sample that caused it.
    const PgnReadResult read = read_pgn(text);
    ASSERT_TRUE(std::holds_alternative<PgnGame>(read)) << text;
    const PgnGame& game = std::get<PgnGame>(read);
    // The first reading has already dropped or tidied what it could not keep, so the second is
    // compared with it and not with the random text.
    const PgnGame again = Read(pgn_text(game));
    EXPECT_EQ(again.moves, game.moves) << text;
    EXPECT_EQ(again.annotations, game.annotations) << text << "\n" << pgn_text(game);
  }
}

TEST_F(PgnAnnotations, GameWithoutThemReadsNoneAndWritesAsBefore) {
  const std::string text = "1. e4 e5 2. Nf3 $1 Nc6 $0 *";
  const PgnGame game = Read("1. e4 e5 2. Nf3 Nc6 *");
  EXPECT_TRUE(game.annotations.empty());
  EXPECT_FALSE(game.start_eval);
  EXPECT_EQ(MoveText(game), "1. e4 e5 2. Nf3 Nc6 *\n\n");
  // Empty annotations write nothing either.
  PgnGame blank = game;
  // One empty entry for each of the four moves.
  blank.annotations.resize(4);
  EXPECT_EQ(pgn_text(blank), pgn_text(game));
}

// The value is kept as text and not interpreted, so forms such as "-" and "?" must come back
// exactly as they went in.
TEST_F(PgnAnnotations, TimeControlIsAnOrdinaryTag) {
  for (const char* value : {"300+5", "-", "40/7200:3600", "?"}) {
    PgnGame game;
    game.tags = {{"TimeControl", value}};
    game.moves = {"d4"};
    const PgnGame again = Read(pgn_text(game));
    EXPECT_EQ(tag_value(again, "TimeControl"), value);
    EXPECT_EQ(pgn_text(again), pgn_text(game));
  }
}

// Milliseconds are cut off, not rounded: 59'999 is still 0:00:59. A negative time is written as
// zero. Hours have no leading zero and may take two digits, as in 10:00:00.
TEST(ClockText, WritesHoursMinutesAndSeconds) {
  const std::pair<long, const char*> cases[] = {
      {0, "0:00:00"},         {999, "0:00:00"},         {59'999, "0:00:59"}, {60'000, "0:01:00"},
      {3'723'000, "1:02:03"}, {36'000'000, "10:00:00"}, {-5'000, "0:00:00"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(clock_text(ms), text) << ms;
}

// The hours may be left out, but at least one colon is needed, so "4:59" is 299 seconds and "5" is
// refused. Minutes and seconds stop at 59. A fraction counts to the millisecond and further digits
// are cut: 1.2345 seconds gives 1'234. A sign, a leading blank, a point without digits or a
// three-digit field makes the whole text unusable, and the answer is nullopt, not a partial time.
TEST(ClockText, ReadsTheFormsClocksAreWrittenIn) {
  const std::pair<const char*, std::optional<long>> cases[] = {
      {"0:00:00", 0},
      {"1:02:03", 3'723'000},
      {"0:04:59.6", 299'600},
      {"0:04:59.65", 299'650},
      {"0:00:01.2345", 1'234},
      {"4:59", 299'000},
      {"12:00:00", 43'200'000},
      {"0:60:00", std::nullopt},
      {"0:00:60", std::nullopt},
      {"", std::nullopt},
      {"::", std::nullopt},
      {"5", std::nullopt},
      {"1:00:00:00", std::nullopt},
      {"-0:01:00", std::nullopt},
      {" 0:01:00", std::nullopt},
      {"0:01:00.", std::nullopt},
      {"0:01:0a", std::nullopt},
      {"0:001:00", std::nullopt},
  };
  for (const auto& [text, ms] : cases) EXPECT_EQ(clock_milliseconds(text), ms) << text;
}

}  // namespace
}  // namespace corvane::notation
