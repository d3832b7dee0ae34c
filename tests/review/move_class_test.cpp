// SPDX-License-Identifier: GPL-3.0-or-later
// The class of a move: at the thresholds, from either side's view, with
// mates and forced moves, with its centipawn loss; its NAG and glyph.
#include "review/move_class.h"

#include <gtest/gtest.h>

namespace corvane::review {
namespace {

// Pins down how a move is judged from two evaluations: the best one available before it and the
// one reached by playing it. class_of_drop turns lost winning chance into a class, classify_move
// does the same from the evaluations and the side that moved, and centipawn_loss measures the same
// pair in centipawns. The helpers build evaluations from White's view, so a falling number is a
// gain for Black. The last test ties the classes to their NAGs and glyphs.
Evaluation Cp(int centipawns) { return Evaluation::of_centipawns(centipawns); }
Evaluation WhiteMates(int moves) { return Evaluation::of_mate(moves, true); }
Evaluation BlackMates(int moves) { return Evaluation::of_mate(moves, false); }

// Each threshold is tried just below and exactly on its value, so 10, 20 and 30 already belong to
// the worse class. A negative drop is a gain and gets no class.
TEST(MoveClass, ThresholdsBelongToTheWorseClass) {
  const struct {
    double drop;
    MoveClass expected;
  } cases[] = {
      {-40, MoveClass::kNone},          {0, MoveClass::kNone},
      {9.999, MoveClass::kNone},        {10, MoveClass::kInaccuracy},
      {19.999, MoveClass::kInaccuracy}, {20, MoveClass::kMistake},
      {29.999, MoveClass::kMistake},    {30, MoveClass::kBlunder},
      {100, MoveClass::kBlunder},
  };
  for (const auto& c : cases) EXPECT_EQ(class_of_drop(c.drop), c.expected) << c.drop;
}

// Each move's class and centipawn loss, from the mover's view.
TEST(MoveClass, OfAMoveFromItsEvaluations) {
  // Loss and class can disagree. Losses are taken after holding each side at 1000 centipawns, with
  // a mate counted as 1000: from -800 to -1500 is 200, and from a mate to 700 is 300. Neither is
  // marked, because the winning chance hardly moves that far from equality, while 250 lost near
  // equality is a mistake.
  const struct {
    const char* name;
    Evaluation best, played;
    bool white_moved;
    MoveClass expected;
    int loss;
  } cases[] = {
      {"the best move", Cp(30), Cp(30), true, MoveClass::kNone, 0},
      {"better than the engine saw", Cp(30), Cp(80), true, MoveClass::kNone, 0},
      {"White loses 80, a drop of 7.4", Cp(50), Cp(-30), true, MoveClass::kNone, 80},
      {"White drops 10.9", Cp(20), Cp(-100), true, MoveClass::kInaccuracy, 120},
      {"the same for Black is a gain", Cp(20), Cp(-100), false, MoveClass::kNone, 0},
      {"Black drops 22.6", Cp(-100), Cp(150), false, MoveClass::kMistake, 250},
      {"White drops 44.8", Cp(150), Cp(-400), true, MoveClass::kBlunder, 550},
      {"a won position kept won", Cp(2500), Cp(1200), true, MoveClass::kNone, 0},
      {"beyond the ceiling counts as it", Cp(3000), Cp(500), true, MoveClass::kInaccuracy, 500},
      {"a winning edge given up in part", Cp(900), Cp(400), true, MoveClass::kInaccuracy, 500},
      {"a lost position stays lost", Cp(-800), Cp(-1500), true, MoveClass::kNone, 200},
      {"lost, and now mated", Cp(-900), BlackMates(2), true, MoveClass::kNone, 100},
      {"mated either way", BlackMates(5), BlackMates(1), true, MoveClass::kNone, 0},
      {"a mate kept, if slower", WhiteMates(2), WhiteMates(6), true, MoveClass::kNone, 0},
      {"a mate given up for a won position", WhiteMates(2), Cp(700), true, MoveClass::kNone, 300},
      {"a mate given up for equality", WhiteMates(3), Cp(0), true, MoveClass::kBlunder, 1000},
      {"from a mate to being mated", WhiteMates(2), BlackMates(1), true, MoveClass::kBlunder, 1000},
      {"walking into a mate", Cp(100), BlackMates(3), true, MoveClass::kBlunder, 1000},
      {"Black walking into a mate", Cp(-50), WhiteMates(1), false, MoveClass::kBlunder, 1000},
      {"Black missing its mate", BlackMates(1), Cp(-150), false, MoveClass::kBlunder, 850},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(classify_move(c.best, c.played, c.white_moved, false), c.expected) << c.name;
    // Being forced removes the mark whatever the drop, but centipawn_loss takes no such flag, so a
    // forced move still counts its full loss.
    EXPECT_EQ(classify_move(c.best, c.played, c.white_moved, true), MoveClass::kNone)
        << c.name << ", forced";
    EXPECT_EQ(centipawn_loss(c.best, c.played, c.white_moved), c.loss) << c.name;
  }
}

TEST(MoveClass, NagsAndGlyphs) {
  const struct {
    MoveClass move_class;
    int nag;
    const char* glyph;
  } cases[] = {
      {MoveClass::kNone, 0, ""},
      {MoveClass::kInaccuracy, 6, "?!"},
      {MoveClass::kMistake, 2, "?"},
      {MoveClass::kBlunder, 4, "??"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nag_of(c.move_class), c.nag);
    EXPECT_EQ(glyph_of(c.move_class), c.glyph);
    // The mapping has to hold in both directions, since a class stored as a NAG is recovered from
    // that number alone.
    EXPECT_EQ(class_of_nag(c.nag), c.move_class);
  }
  for (const int other : {1, 3, 5, 14, 255, -1}) EXPECT_EQ(class_of_nag(other), MoveClass::kNone);
}

}  // namespace
}  // namespace corvane::review
