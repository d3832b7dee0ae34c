// SPDX-License-Identifier: GPL-3.0-or-later
// The clocks of a timed game: time controls and their texts, the two clocks
// through moves, increments, pauses, takebacks and a flag fall, the clock
// face's text, and who wins when a flag falls.
#include "game/game_clock.h"

#include <gtest/gtest.h>

#include <string>

#include "game/kept_clock.h"
#include "game/mating_material.h"
#include "game/time_control.h"
#include "notation/position_text.h"

namespace corvane::game {
namespace {

// --- Time controls ---------------------------------------------------------

TEST(TimeControlText, PresetsReadAsOfferedAndAsPgnTags) {
  // Both lists run parallel to kTimeControlPresets and need an entry for each preset in the same
  // order, since the loop is bounded by the preset count. The texts count the base time in
  // minutes, the tags in seconds: "3+2" and "180+2" are the same control.
  const char* texts[] = {"1+0", "3+2", "5+0", "10+5", "15+10", "30+0"};
  const char* tags[] = {"60+0", "180+2", "300+0", "600+5", "900+10", "1800+0"};
  for (size_t i = 0; i < kTimeControlPresets.size(); ++i) {
    const TimeControl& preset = kTimeControlPresets[i];
    EXPECT_EQ(time_control_text(preset), texts[i]);
    EXPECT_EQ(pgn_time_control_tag(preset), tags[i]);
    // Reading back must give an equal control, so what is written for a preset loses nothing.
    EXPECT_EQ(parse_time_control_text(texts[i]), preset) << texts[i];
    EXPECT_EQ(read_pgn_time_control(tags[i]), preset) << tags[i];
  }
}

TEST(TimeControlText, CustomRangeHasItsEdges) {
  struct Case {
    int minutes, seconds;
    std::optional<TimeControl> control;
  };
  // Accepted are 0 to 180 minutes and 0 to 60 seconds, each checked on its own. The largest, 180
  // and 60, gives 10'800'000 ms and 60'000 ms; one step beyond on either side gives no control at
  // all rather than a clamped one.
  const Case cases[] = {
      {0, 0, TimeControl{}},  // no clock
      {0, 1, TimeControl{0, 1'000}}, {180, 60, TimeControl{10'800'000, 60'000}},
      {181, 0, std::nullopt},        {0, 61, std::nullopt},
      {-1, 5, std::nullopt},         {5, -1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(custom_time_control(c.minutes, c.seconds), c.control)
        << c.minutes << "+" << c.seconds;
}

// A text and the control it reads as, none when it is refused.
struct TextCase {
  const char* text;
  std::optional<TimeControl> control;
};

TEST(TimeControlText, ParsesOnlyTheCustomForms) {
  // Blanks around the numbers are allowed, but both numbers must be there and be whole. So a text
  // such as "1.5+0", which time_control_text writes for 90 seconds, does not read back here.
  const TextCase cases[] = {
      {"5+0", TimeControl{300'000, 0}},
      {" 3 + 2 ", TimeControl{180'000, 2'000}},
      {"-", TimeControl{}},
      {"0+0", TimeControl{}},
      {"180+60", TimeControl{10'800'000, 60'000}},
      {"181+0", std::nullopt},
      {"5+61", std::nullopt},
      {"5", std::nullopt},
      {"5+", std::nullopt},
      {"+5", std::nullopt},
      {"1.5+0", std::nullopt},
      {"-1+0", std::nullopt},
      {"5+-1", std::nullopt},
      {"a+b", std::nullopt},
      {"", std::nullopt},
  };
  for (const TextCase& c : cases) EXPECT_EQ(parse_time_control_text(c.text), c.control) << c.text;
}

TEST(TimeControlText, ReadsPgnTagsInSecondsAndRefusesOtherForms) {
  // Tags allow far more than the custom form: decimals, a missing increment, and a base of up to
  // 86'400 seconds. Four decimals are refused, as they would be finer than the millisecond the
  // control is kept in.
  const TextCase cases[] = {
      {"300+2", TimeControl{300'000, 2'000}},
      {"60", TimeControl{60'000, 0}},  // sudden death
      {"90.5+0.25", TimeControl{90'500, 250}},
      {"-", TimeControl{}},
      {"86400+0", TimeControl{86'400'000, 0}},
      {"86401+0", std::nullopt},
      {"?", std::nullopt},
      {"40/7200:3600", std::nullopt},
      {"-300+0", std::nullopt},
      {"300+", std::nullopt},
      {"1.2345+0", std::nullopt},
      {"", std::nullopt},
  };
  for (const TextCase& c : cases) EXPECT_EQ(read_pgn_time_control(c.text), c.control) << c.text;
}

TEST(TimeControlText, OddTimesReadAsDecimals) {
  EXPECT_EQ(time_control_text({90'000, 0}), "1.5+0");
  // 10'000 ms is 0.1666... minutes, rounded to three decimals, so this text is for showing and
  // cannot restore the exact time. The tag below stays in seconds and keeps 90'500 ms exactly.
  EXPECT_EQ(time_control_text({10'000, 500}), "0.167+0.5");
  EXPECT_EQ(time_control_text({}), "-");
  EXPECT_EQ(pgn_time_control_tag({90'500, 250}), "90.5+0.25");
  EXPECT_EQ(pgn_time_control_tag({}), "-");
}

// --- The clocks ------------------------------------------------------------

constexpr TimeControl kBlitz{180'000, 2'000};  // 3+2

TEST(GameClock, MoveChargesTheMoverAddsTheIncrementAndRunsTheOther) {
  GameClock clock(kBlitz);
  // The present time is passed to each call, so the tests never wait. Only the distance from the
  // start counts: at 11'000 White has used 10 seconds, not 11.
  clock.start(1'000);
  EXPECT_EQ(clock.time_left_ms(false, 11'000), 170'000);
  EXPECT_EQ(clock.time_left_ms(true, 11'000), 180'000);  // Black's does not run

  ASSERT_TRUE(clock.move_made(11'000));
  EXPECT_TRUE(clock.black_to_move());
  // White has 180'000 - 10'000 + 2'000 = 172'000. The increment comes after the charge, and
  // Black's clock runs from the same instant, so no time is lost between the two.
  EXPECT_EQ(clock.times(11'000), (ClockTimes{172'000, 180'000}));
  EXPECT_EQ(clock.times(16'000), (ClockTimes{172'000, 175'000}));

  ASSERT_TRUE(clock.move_made(16'000));
  EXPECT_EQ(clock.times(16'000), (ClockTimes{172'000, 177'000}));
  EXPECT_EQ(clock.time_left_ms(false, 17'500), 170'500);
  EXPECT_EQ(clock.ply(), 2);
  // The history holds the starting times and then one entry per half-move, increment included, so
  // its index is the ply. Time running since the last move is not in it.
  EXPECT_EQ(clock.history(),
            (std::vector<ClockTimes>{{180'000, 180'000}, {172'000, 180'000}, {172'000, 177'000}}));
}

TEST(GameClock, TheFlagFallsAtExactlyZero) {
  GameClock clock({60'000, 1'000});
  clock.start(0);
  EXPECT_FALSE(clock.flag_fallen(59'999));
  EXPECT_EQ(clock.time_left_ms(false, 59'999), 1);
  EXPECT_TRUE(clock.flag_fallen(60'000));
  EXPECT_EQ(clock.time_left_ms(false, 60'000), 0);
  EXPECT_EQ(clock.time_left_ms(false, 75'000), 0);  // never below 0

  // The copy takes the move made in time, leaving the original at ply 0 for the late one. It also
  // shows that asking for times up to 75'000 did not change the clock, since a move at 59'999 is
  // still accepted.
  GameClock in_time = clock;
  EXPECT_TRUE(in_time.move_made(59'999));
  // One millisecond was left, and the increment of 1'000 is added to it.
  EXPECT_EQ(in_time.times_at(1).white_ms, 1'001);

  EXPECT_FALSE(clock.move_made(60'000));  // too late: nothing is kept
  EXPECT_EQ(clock.ply(), 0);
  EXPECT_FALSE(clock.running());
  // The flag stays fallen although the clock no longer runs, unlike a clock paused with time left.
  EXPECT_TRUE(clock.flag_fallen(90'000));
  clock.start(90'000);  // a fallen flag does not run again
  EXPECT_FALSE(clock.running());
  EXPECT_FALSE(clock.move_made(90'000));
}

TEST(GameClock, TakebackRestoresBothClocksOfThatHalfMove) {
  GameClock clock(kBlitz);
  clock.start(0);
  // By the third move White has 180'000 - 3'000 + 2'000 - 2'500 + 2'000 = 178'500 and Black
  // 180'000 - 7'000 + 2'000 = 175'000; this is history[3], to which the first takeback returns.
  const int64_t moves_at[] = {3'000, 10'000, 12'500, 30'000, 31'000};
  for (int64_t at : moves_at) ASSERT_TRUE(clock.move_made(at));
  const std::vector<ClockTimes> history = clock.history();
  ASSERT_EQ(history.size(), 6u);

  // Black's 9 seconds since the move at 31'000 are forgotten, and the running time is counted anew
  // from 40'000. Otherwise the restored side would at once be charged for moves that no longer
  // exist.
  clock.take_back_to(3, 40'000);  // the clock keeps running, for Black now
  EXPECT_EQ(clock.ply(), 3);
  EXPECT_TRUE(clock.black_to_move());
  EXPECT_TRUE(clock.running());
  EXPECT_EQ(clock.times(40'000), history[3]);
  EXPECT_EQ(clock.time_left_ms(true, 41'000), history[3].black_ms - 1'000);
  EXPECT_EQ(clock.time_left_ms(false, 41'000), history[3].white_ms);

  // Stopping charges Black one second, but the takeback that follows replaces both clocks with the
  // stored entry, so that charge vanishes too.
  clock.stop(41'000);
  clock.take_back_to(1, 50'000);  // a stopped clock stays stopped
  EXPECT_FALSE(clock.running());
  EXPECT_EQ(clock.times(99'000), history[1]);
  clock.take_back_to(0, 60'000);
  EXPECT_EQ(clock.times(60'000), (ClockTimes{180'000, 180'000}));
  EXPECT_FALSE(clock.black_to_move());

  // Ply 4 was in the history before the takebacks, yet it cannot be reached again: a takeback has
  // no way forward.
  clock.take_back_to(4, 60'000);  // past the last half-move: nothing
  EXPECT_EQ(clock.ply(), 0);
}

TEST(GameClock, PauseStopsTheTimeAndResumeGoesOn) {
  GameClock clock({300'000, 0});
  clock.start(0);
  clock.stop(5'000);
  EXPECT_FALSE(clock.running());
  EXPECT_EQ(clock.time_left_ms(false, 900'000), 295'000);
  EXPECT_FALSE(clock.flag_fallen(900'000));
  clock.start(20'000);
  EXPECT_EQ(clock.time_left_ms(false, 25'000), 290'000);
  // If this second start moved the starting point to 24'000, the four seconds already used would
  // be lost and the next line would read 294'000.
  clock.start(24'000);  // already running: the start stays at 20 000
  EXPECT_EQ(clock.time_left_ms(false, 25'000), 290'000);

  clock.stop(25'000);
  ASSERT_TRUE(clock.move_made(99'000));  // a move while stopped charges nothing
  EXPECT_FALSE(clock.running());
  EXPECT_EQ(clock.times(99'000), (ClockTimes{290'000, 300'000}));
}

TEST(GameClock, StartsFromTheControlAndTheSideToMove) {
  // The second argument says that Black moves first, so starting the clock runs Black's time while
  // White's stays whole.
  GameClock black_first({60'000, 0}, true);
  EXPECT_TRUE(black_first.black_to_move());
  black_first.start(0);
  EXPECT_EQ(black_first.times(10'000), (ClockTimes{60'000, 50'000}));

  GameClock increment_only({0, 5'000});  // "0+5" starts with the increment
  EXPECT_EQ(increment_only.times(0), (ClockTimes{5'000, 5'000}));

  // Without a control the clock never runs and no flag falls, but moves are still accepted and
  // counted, so callers can treat both kinds of game alike.
  GameClock untimed;
  untimed.start(0);
  EXPECT_FALSE(untimed.running());
  EXPECT_TRUE(untimed.move_made(1'000'000'000));
  EXPECT_FALSE(untimed.flag_fallen(2'000'000'000));
  EXPECT_EQ(untimed.ply(), 1);
}

TEST(GameClock, RestoredFromItsHistoryGoesOnWhereItStood) {
  // Three entries mean two half-moves made, so White is to move again. The restored clock stands
  // still until started and then takes one second from White's 58'000.
  const std::vector<ClockTimes> history{{60'000, 60'000}, {58'000, 60'000}, {58'000, 55'500}};
  GameClock clock({60'000, 0}, false, history);
  EXPECT_EQ(clock.ply(), 2);
  EXPECT_FALSE(clock.running());
  EXPECT_FALSE(clock.black_to_move());
  clock.start(1'000);
  EXPECT_EQ(clock.times(2'000), (ClockTimes{57'000, 55'500}));
  clock.take_back_to(1, 2'000);
  EXPECT_EQ(clock.times(2'000), history[1]);
}

TEST(ClockText, ShowsTenthsBelowTenSecondsAndHoursFromAnHour) {
  struct Case {
    int64_t ms;
    const char* text;
  };
  // Times are cut, not rounded: 9'499 ms shows 9.4 and 83'999 ms shows 1:23. So 99 ms reads
  // "0:00.0" although the flag has not fallen; the face must not be used to decide that. Negative
  // times show as zero.
  const Case cases[] = {
      {83'000, "1:23"},       {83'999, "1:23"},       {10'000, "0:10"},        {9'999, "0:09.9"},
      {9'400, "0:09.4"},      {9'499, "0:09.4"},      {99, "0:00.0"},          {0, "0:00.0"},
      {-5, "0:00.0"},         {60'000, "1:00"},       {599'999, "9:59"},       {3'599'999, "59:59"},
      {3'600'000, "1:00:00"}, {3'723'000, "1:02:03"}, {10'800'000, "3:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(clock_face_text(c.ms), c.text) << c.ms;
}

TEST(KeptClock, AGameGoesOnWithTheClockItKept) {
  GameClock clock(kBlitz, true);  // Black moves first in this game
  clock.start(0);
  for (int64_t at : {4'321, 9'000, 15'555}) ASSERT_TRUE(clock.move_made(at));
  notation::PgnGame game;
  // The position must have Black to move and the list must hold three moves, to agree with the
  // clock above.
  game.start_fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1";
  game.moves = {"Kd7", "Kd2", "Ke8"};
  keep_clock(game, clock);
  EXPECT_EQ(notation::tag_value(game, "TimeControl"), "180+2");

  const GameClock kept = kept_clock(game);
  EXPECT_EQ(kept.control(), kBlitz);
  EXPECT_TRUE(kept.black_moves_first());
  EXPECT_EQ(kept.ply(), 3);
  EXPECT_FALSE(kept.running());
  // The readings come back to the millisecond: White 177'321 and Black 173'124, though the clock
  // face shows whole seconds.
  EXPECT_EQ(kept.times(0), clock.times(15'555));
  EXPECT_EQ(kept.times_at(0), (ClockTimes{180'000, 180'000}));

  // The tag without readings: the control's start; a game with "-": no clock.
  game.tags = {{"TimeControl", "60+0"}};
  EXPECT_EQ(kept_clock(game).times(0), (ClockTimes{60'000, 60'000}));
  // The ply follows the game's moves even when no readings were kept.
  EXPECT_EQ(kept_clock(game).ply(), 3);
  keep_clock(game, GameClock());
  EXPECT_EQ(notation::tag_value(game, "TimeControl"), "-");
  EXPECT_FALSE(kept_clock(game).timed());
  // The old tag was overwritten rather than joined by a second one, and a game without a clock
  // keeps no readings.
  EXPECT_EQ(game.tags.size(), 1u);
}

// --- A flag fall's result --------------------------------------------------

BoardPosition Position(const char* fen) {
  BoardPosition position{};
  notation::read_fen(fen, position);
  return position;
}

TEST(MatingMaterial, TheSideNeedsMoreThanOneMinorOrSameColouredBishops) {
  struct Case {
    const char* name;
    const char* fen;
    bool white, black;  // has_mating_material for each side
  };
  // Each side is judged by its own pieces alone. The question is whether a mate can arise, not
  // whether it can be forced, so two knights count; any number of bishops on one colour does not,
  // as the three on c1, d2 and e3 show.
  const Case cases[] = {
      {"lone kings", "8/8/4k3/8/8/3K4/8/8 w - - 0 1", false, false},
      {"king and knight", "8/8/4k3/8/8/3K4/8/6N1 w - - 0 1", false, false},
      {"king and bishop", "8/8/4k3/8/8/3K4/8/5B2 w - - 0 1", false, false},
      {"dark-squared bishops (c1, d2, e3; Black a7)", "8/b7/4k3/8/8/3KB3/3B4/2B5 w - - 0 1", false,
       false},
      {"bishops on both colours (c1, f1)", "8/8/4k3/8/8/3K4/8/2B2B2 w - - 0 1", true, false},
      {"two knights", "8/8/4k3/8/8/3K4/8/1N4N1 w - - 0 1", true, false},
      {"knight and bishop", "8/8/4k3/8/8/3K4/8/1N3B2 w - - 0 1", true, false},
      {"a pawn", "8/8/4k3/8/8/3K4/7P/8 w - - 0 1", true, false},
      {"a rook", "8/8/4k3/8/8/3K4/8/7R w - - 0 1", true, false},
      {"a queen", "8/8/4k3/8/8/3K4/8/7Q w - - 0 1", true, false},
      {"Black's queen against a lone king", "8/8/4k3/8/8/3K4/8/q7 w - - 0 1", false, true},
      {"Black's pawn against a knight", "8/p7/4k3/8/8/3K4/8/6N1 b - - 0 1", false, true},
      {"Black's bishops on both colours", "2b2b2/8/4k3/8/8/3K4/8/8 b - - 0 1", false, true},
      {"the start", notation::kStandardStartFen.data(), true, true},
  };
  for (const Case& c : cases) {
    const BoardPosition position = Position(c.fen);
    EXPECT_EQ(has_mating_material(position, false), c.white) << c.name << ": White";
    EXPECT_EQ(has_mating_material(position, true), c.black) << c.name << ": Black";
  }
}

TEST(FlagFall, TheSideWithTimeWinsUnlessItCannotMate) {
  struct Case {
    const char* fen;
    bool flagged_black;
    const char* result;
    const char* message;
  };
  // Only the opponent's material decides. In the last two cases the side that ran out of time has
  // a queen, but the other has a lone bishop or knight, so the game is drawn, not lost.
  const Case cases[] = {
      {"8/8/4k3/8/8/3K4/8/r7 w - - 0 1", false, "0-1", "Black wins on time"},
      {"8/8/4k3/8/8/3K4/8/Q7 b - - 0 1", true, "1-0", "White wins on time"},
      {"8/8/4k3/8/8/3K4/8/Qb6 w - - 0 1", false, "1/2-1/2",
       "Draw: White ran out of time, and Black cannot mate"},
      {"8/8/4k3/8/8/3K4/8/qN6 b - - 0 1", true, "1/2-1/2",
       "Draw: Black ran out of time, and White cannot mate"},
  };
  for (const Case& c : cases) {
    const FlagFall fall = flag_fall(Position(c.fen), c.flagged_black);
    EXPECT_EQ(fall.result, c.result) << c.fen;
    EXPECT_EQ(fall.message, c.message) << c.fen;
  }
}

}  // namespace
}  // namespace corvane::game
