// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/prompt_wrap.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using corvane::dialogs::break_prompt_text;
using corvane::dialogs::BrokenPrompt;

// Wraps prompts with break_prompt_text and judges the result first by rules shared by a table of
// cases, then by exact strings for short texts. Each WrapCase goes through break_into, which turns
// characters per line into the twips the function takes. The parameterised test splits the
// returned text at its newlines and checks the pieces, so its input texts must hold no newline of
// their own.
struct WrapCase {
  const char* name;
  QString text;
  int per_line;  // characters per line the label's width and the limit give
};

// Label width and limit in twips that give `per_line` characters per line at
// 15 twips a character.
BrokenPrompt break_into(const QString& text, int per_line) {
  // 15 characters at 7 per line become a width of 225 against a limit of 105.
  return break_prompt_text(text, 15.0 * text.size(), 15.0 * per_line);
}

class PromptWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(PromptWrap, BreaksOnlyAfterSpacesAndKeepsEveryCharacter) {
  const WrapCase& c = GetParam();
  const BrokenPrompt broken = break_into(c.text, c.per_line);

  QString rejoined = broken.text;
  rejoined.remove('\n');
  EXPECT_EQ(rejoined, c.text) << "no character lost or doubled";

  const QStringList lines = broken.text.split('\n');
  EXPECT_EQ(broken.lines, lines.size());
  // The last line is left out because no break follows it. A text without spaces must come back
  // whole, which leaves nothing to check here.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QString& line = lines[i];
    ASSERT_TRUE(line.endsWith(' '))
        << "line " << i << " breaks inside a word: " << qPrintable(line);
    EXPECT_FALSE(line.trimmed().isEmpty()) << "line " << i << " is blank";
    // A line longer than its room holds one over-long word and its spaces.
    if (line.size() > c.per_line + 1) {
      EXPECT_FALSE(line.trimmed().contains(' ')) << qPrintable(line);
    }
  }
  // Trailing spaces must not end up on a line of their own after the last word.
  EXPECT_FALSE(lines.back().trimmed().isEmpty());
}

const QString kLong =
    "The game file could not be read because one of its moves is not legal in the position "
    "reached so far; the game has been loaded up to that move.  ";

INSTANTIATE_TEST_SUITE_P(
    Prompts, PromptWrap,
    ::testing::Values(WrapCase{"LongPrompt", kLong, 24}, WrapCase{"NarrowLines", kLong, 6},
                      WrapCase{"WordLongerThanALine", "a verylongwordwithoutanyspaces b c  ", 8},
                      WrapCase{"NoSpacesAtAll", "abcdefghijklmnopqrstuvwxyz", 5},
                      WrapCase{"PieceEndsOnASpace", "abcdefg hijklmn opq  ", 7},
                      WrapCase{"OneCharacterLines", "a b c d e f  ", 1}),
    [](const auto& info) { return info.param.name; });

TEST(PromptWrap, BreaksAfterTheLastSpaceThatFits) {
  const BrokenPrompt broken = break_into("aaa bbb ccc ddd", 7);
  // The first line has 8 characters with room for 7: the space it breaks after may hang over,
  // hence the + 1 above.
  EXPECT_EQ(broken.text, "aaa bbb \nccc ddd");
  EXPECT_EQ(broken.lines, 2);
}

TEST(PromptWrap, ShortAndEmptyTextsStayOneLine) {
  EXPECT_EQ(break_into("Draw!  ", 40).text, "Draw!  ");
  EXPECT_EQ(break_into("Draw!  ", 40).lines, 1);
  // Called directly because break_into would give an empty text a width of 0.
  EXPECT_EQ(break_prompt_text("", 3000, 9000).lines, 1);
}

}  // namespace
