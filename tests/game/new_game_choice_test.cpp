// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/new_game_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "game/stored_choices.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace {

using namespace corvane::game;

// Checks which opponent rating is offered for a player's rating, and how the last new game choice
// survives a trip through the settings store. The rating cases are plain pairs of input and
// result. The store tests redirect the settings to an empty folder, write a choice or raw text,
// and compare what is read back as a whole, so a wrong field or a missing default fails the test.
struct NearCase {
  const char* name;
  double rating;
  int near;
};

class OpponentRatingTest : public ::testing::TestWithParam<NearCase> {};

TEST_P(OpponentRatingTest, IsTheNearestRatingOffered) {
  EXPECT_EQ(opponent_rating_near(GetParam().rating), GetParam().near);
}

INSTANTIATE_TEST_SUITE_P(Ratings, OpponentRatingTest,
                         ::testing::Values(NearCase{"NewPlayer", 1500, 1500},
                                           NearCase{"RoundsDown", 1524.9, 1500},
                                           NearCase{"RoundsUp", 1525.1, 1550},
                                           NearCase{"BelowTheRange", 612, 800},
                                           NearCase{"AboveTheRange", 2731, 2400},
                                           NearCase{"NotANumber", std::nan(""), 800}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each test starts from an empty settings store of its own.
class StoredChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("new_game_choice_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left behind.
    std::filesystem::remove_all(folder_);
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Writes a key directly, so a test can store text that is not a valid choice.
  static void store_raw(const char* key, const char* value) {
    corvane::platform::write_setting(corvane::platform::kProgramTitle, "Settings", key, value);
  }
  std::filesystem::path folder_;
};

TEST_F(StoredChoiceTest, AnEmptyStoreGivesWhiteTheDefaultLevelAndNoClock) {
  const NewGameChoice choice = stored_new_game_choice(1500);
  EXPECT_EQ(choice, (NewGameChoice{SideChoice::kWhite, false, 6, 1500, {}}));
}

TEST_F(StoredChoiceTest, TheLastChoiceComesBackWithThePlayersRating) {
  store_new_game_choice({SideChoice::kRandom, true, 2, 2000, TimeControl{900'000, 10'000}});
  store_raw(kLevelKey, "2");
  // The rated opponent is offered at the player's rating, not the last one's.
  EXPECT_EQ(stored_new_game_choice(1688),
            (NewGameChoice{SideChoice::kRandom, true, 2, 1700, TimeControl{900'000, 10'000}}));
  // The second choice replaces the first completely, clock included. The rating read back is 1700
  // because 1688 is 12 away from it and 38 from 1650.
  store_new_game_choice({SideChoice::kBlack, false, 2, 1700, {}});
  EXPECT_EQ(stored_new_game_choice(1688), (NewGameChoice{SideChoice::kBlack, false, 2, 1700, {}}));
}

TEST_F(StoredChoiceTest, AControlOutsideTheCustomRangeIsStoredAsNone) {
  store_new_game_choice({SideChoice::kWhite, false, 6, 1500, TimeControl{90'000, 0}});
  EXPECT_FALSE(stored_new_game_choice(1500).clock.timed());
  // No base time but an increment is a valid control and comes back unchanged, unlike the one
  // above.
  store_new_game_choice({SideChoice::kWhite, false, 6, 1500, TimeControl{0, 5'000}});
  EXPECT_EQ(stored_new_game_choice(1500).clock, (TimeControl{0, 5'000}));
}

TEST_F(StoredChoiceTest, UnreadableValuesReadAsTheDefaults) {
  store_raw(kNewGameSideKey, "purple");
  store_raw(kNewGameOpponentKey, "x");
  store_raw(kNewGameClockKey, "181+0");
  // "12" is a proper number, yet the level comes back as 6, so the range is checked and not just
  // the format.
  store_raw(kLevelKey, "12");
  EXPECT_EQ(stored_new_game_choice(1500), (NewGameChoice{SideChoice::kWhite, false, 6, 1500, {}}));
}

}  // namespace
