// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it is played: the clocks in play (the engine told them, the
// increment, a flag that falls, a takeback, Pause), the user's
// resignation, and the game kept in the games file after each move and
// restored at the next start. Time is a count the tests move on; the
// engine's moves are its output lines.
#include "game/play_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "archive/archive_tags.h"
#include "archive/games_archive.h"
#include "game/draw_offer_analysis.h"
#include "game/move_commit.h"
#include "game/navigation.h"
#include "game/pgn_game_file.h"
#include "game/pgn_record.h"
#include "notation/move_text.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace corvane::game;
using corvane::archive::GamesArchive;

constexpr TimeControl kFivePlusTwo{300'000, 2'000};
constexpr TimeControl kOneMinute{60'000, 0};
constexpr TimeControl kFiveMinutes{300'000, 0};

class PlaySessionTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    session.set_time_source([this] { return now; });
    control_.set_play_hooks(session);
  }

  // A new game on the clock with the user on a side; the lines it queued
  // are dropped unless asked for.
  void start_timed(const TimeControl& control, bool user_white = true, bool keep_lines = false) {
    session.prepare({control, std::nullopt});
    control_.new_game_as(user_white);
    if (!keep_lines) take_queued(engine());
  }
  // The user's move in SAN, as the board plays it; false when refused.
  bool user_plays(const std::string& san) {
    const BoardPosition& position = game().position;
    return play_user_move(
        control_, corvane::notation::parse_move_text(position, san, position.black_to_move()));
  }
  // The engine's move line for the move due.
  void engine_plays(const std::string& san) {
    const int ply = game().shown_ply;
    const std::string colour = ply % 2 == 0 ? "White(" : "Black(";
    control_.handle_engine_output(colour + std::to_string(ply / 2 + 1) + "): " + san + " ");
  }
  // Each move after its thinking time in ms, the user's and the engine's
  // by the side to move.
  void play_timed(const std::vector<std::pair<int64_t, std::string>>& moves) {
    for (const auto& [thinking, san] : moves) {
      now += thinking;
      if (game().position.black_to_move() != game().user_plays_white)
        ASSERT_TRUE(user_plays(san)) << san;
      else
        engine_plays(san);
    }
  }
  ClockTimes shown() const { return session.shown_times(); }
  std::string last_cell() { return game().half_move_text(game().stored_plies); }

  int64_t now = 1'000'000;
  PlaySession session{control_};
};

TEST_F(PlaySessionTest, TheEngineIsToldBothClocksBeforeEachMoveItAnswers) {
  start_timed(kFivePlusTwo);
  now += 3'000;
  ASSERT_TRUE(user_plays("e4"));
  // White's move is not yet charged when the engine is told the clocks.
  EXPECT_EQ(take_queued(engine()),
            (std::vector<std::string>{"sync", "clock 297000 300000 2000", "e4"}));
  EXPECT_EQ(shown(), (ClockTimes{299'000, 300'000})) << "charged 3 s, 2 s added";
  now += 1'500;
  engine_plays("e5");
  EXPECT_EQ(shown(), (ClockTimes{299'000, 300'500}));
  EXPECT_FALSE(session.black_clock_runs());
  now += 4'000;
  EXPECT_EQ(shown(), (ClockTimes{295'000, 300'500})) << "White's clock runs in real time";
}

TEST_F(PlaySessionTest, AsBlackTheEnginesFirstGoComesWithTheClocks) {
  start_timed(kFivePlusTwo, false, true);
  const std::vector<std::string> lines = take_queued(engine());
  const auto go = std::find(lines.begin(), lines.end(), "go");
  ASSERT_NE(go, lines.end());
  ASSERT_NE(go, lines.begin());
  EXPECT_EQ(*(go - 1), "clock 300000 300000 2000");
}

TEST_F(PlaySessionTest, AGameWithoutAClockKeepsTheLevelsMoveTime) {
  start_timed(kOneMinute);
  // The prepared control holds for one new game; the menu's entries start
  // games without a clock.
  control_.new_game_as(true);
  take_queued(engine());
  EXPECT_FALSE(session.timed());
  now += 120'000;
  session.tick();
  ASSERT_TRUE(user_plays("d4"));
  for (const std::string& line : take_queued(engine())) EXPECT_FALSE(line.starts_with("clock"));
  EXPECT_FALSE(game().over);
}

TEST_F(PlaySessionTest, TheUsersFlagFallsAndTheGameIsLostOnTime) {
  start_timed(kOneMinute);
  now += 59'999;
  session.tick();
  EXPECT_FALSE(game().over);
  now += 1;
  session.tick();
  EXPECT_TRUE(game().over);
  EXPECT_EQ(window.calls.back(), "show_message Black wins on time");
  EXPECT_EQ(last_cell(), "0-1") << "the result closes the record";
  EXPECT_EQ(session.end(), SessionEnd::kOnTime);
  EXPECT_EQ(shown().white_ms, 0);
  EXPECT_FALSE(user_plays("e4"));
  EXPECT_EQ(window.count("show_message"), 1) << "the flag falls once";
}

TEST_F(PlaySessionTest, AMoveMadeAfterTheFlagIsRefusedAndEndsTheGame) {
  start_timed(kOneMinute);
  now += 60'000;
  EXPECT_FALSE(user_plays("e4"));
  EXPECT_EQ(game().stored_plies, 1) << "only the result";
  EXPECT_EQ(window.calls.back(), "show_message Black wins on time");
}

TEST_F(PlaySessionTest, TheEnginesFlagFallsWhileItThinks) {
  start_timed(kOneMinute);
  ASSERT_TRUE(user_plays("e4"));
  take_queued(engine());
  now += 60'000;
  session.tick();
  EXPECT_EQ(window.calls.back(), "show_message White wins on time");
  EXPECT_EQ(last_cell(), "1-0");
  // The engine is stopped and its late move is not played.
  EXPECT_EQ(take_queued(engine()), std::vector<std::string>{"force"});
  engine_plays("e5");
  EXPECT_EQ(game().stored_plies, 2);
}

struct MaterialCase {
  const char* name;
  const char* fen;  // White to move, White's flag falls
  const char* result;
  const char* message;
};

class FlagFallMaterialTest : public PlaySessionTest,
                             public ::testing::WithParamInterface<MaterialCase> {};

// A flag fall loses unless the side with time left cannot mate at all.
TEST_P(FlagFallMaterialTest, TheSideWithTimeLeftNeedsMatingMaterial) {
  corvane::notation::PgnGame start;
  start.start_fen = GetParam().fen;
  session.prepare({kOneMinute, std::nullopt});
  show_pgn_game(control_, start, true);
  now += 60'000;
  session.tick();
  EXPECT_EQ(last_cell(), GetParam().result);
  EXPECT_EQ(window.calls.back(), std::string("show_message ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, FlagFallMaterialTest,
    ::testing::Values(MaterialCase{"BlackHasAQueen", "4k3/8/8/8/8/8/8/q3K3 w - - 0 1", "0-1",
                                   "Black wins on time"},
                      MaterialCase{"BlackHasItsKingAlone", "4k3/8/8/8/8/8/8/Q3K3 w - - 0 1",
                                   "1/2-1/2", "Draw: White ran out of time, and Black cannot mate"},
                      MaterialCase{"BlackHasOneKnight", "4k3/8/8/8/8/8/8/n3K3 w - - 0 1", "1/2-1/2",
                                   "Draw: White ran out of time, and Black cannot mate"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaySessionTest, ATakebackRestoresBothClocksAndPlayGoesOnFromThem) {
  start_timed(kFiveMinutes);
  play_timed({{2'000, "e4"}, {3'000, "e5"}, {4'000, "Nf3"}, {1'000, "Nc6"}});
  ASSERT_EQ(shown(), (ClockTimes{294'000, 296'000}));
  take_queued(engine());

  // Two half-moves back: the clocks as they stood then, standing still.
  show_ply(control_, 2);
  EXPECT_EQ(shown(), (ClockTimes{298'000, 297'000}));
  EXPECT_FALSE(session.clock_running());
  now += 10'000;
  EXPECT_EQ(shown(), (ClockTimes{298'000, 297'000}));
  // Forward again: the game's last clocks.
  show_ply(control_, 4);
  now += 1'000;
  EXPECT_EQ(shown(), (ClockTimes{293'000, 296'000}));

  // Back, and a different move from there: the engine hears the clocks of
  // half-move 2 and the game goes on from them.
  show_ply(control_, 2);
  take_queued(engine());
  ASSERT_TRUE(user_plays("d4"));
  const std::vector<std::string> lines = take_queued(engine());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "clock 298000 297000 0"), lines.end());
  EXPECT_EQ(game().stored_plies, 3);
  now += 2'500;
  EXPECT_EQ(shown(), (ClockTimes{298'000, 294'500})) << "Black's clock runs on from 2:57";
}

// Save Game and Copy game write a timed game's control and clocks; loaded
// again, the game shows them as they stood and goes on with them.
TEST_F(PlaySessionTest, AGameSavedAsPgnKeepsItsClocksAndLoadsWithThem) {
  start_timed(kFivePlusTwo);
  play_timed({{3'000, "e4"}, {1'000, "e5"}});
  const ClockTimes at_end = shown();
  const auto lines = pgn_file_lines(game());
  ASSERT_TRUE(lines);
  std::string text;
  for (const std::string& line : *lines) text += line + "\n";
  EXPECT_NE(text.find("[TimeControl \"300+2\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("[White \"You\"]"), std::string::npos) << "the roster stays";
  // Each mover's time once it had moved, the increment added.
  EXPECT_NE(text.find("1. e4 { [%clk 0:04:59] } 1... e5 { [%clk 0:05:01] }"), std::string::npos)
      << text;

  control_.new_game_as(true);
  EXPECT_FALSE(session.timed());
  ASSERT_FALSE(load_pgn_text(control_, text));
  EXPECT_TRUE(session.timed());
  EXPECT_EQ(session.setup().time_control, kFivePlusTwo);
  now += 5'000;
  EXPECT_EQ(shown(), at_end) << "shown as they stood, not running";
  take_queued(engine());
  ASSERT_TRUE(user_plays("Nf3"));
  const std::vector<std::string> sent = take_queued(engine());
  EXPECT_NE(std::find(sent.begin(), sent.end(),
                      "clock " + std::to_string(at_end.white_ms) + " " +
                          std::to_string(at_end.black_ms) + " 2000"),
            sent.end());
}

TEST_F(PlaySessionTest, PauseStopsBothClocksAndTheUsersMoves) {
  start_timed(kFiveMinutes);
  now += 1'000;
  session.set_paused(true);
  now += 60'000;
  EXPECT_EQ(shown(), (ClockTimes{299'000, 300'000}));
  session.tick();
  EXPECT_FALSE(user_plays("e4"));
  EXPECT_EQ(game().stored_plies, 0);
  session.set_paused(false);
  now += 1'000;
  EXPECT_EQ(shown(), (ClockTimes{298'000, 300'000}));
  EXPECT_TRUE(user_plays("e4"));
}

struct ResignCase {
  const char* name;
  bool user_white;
  const char* result;
  const char* message;
};

class ResignTest : public PlaySessionTest, public ::testing::WithParamInterface<ResignCase> {};

TEST_P(ResignTest, TheUsersResignationEndsTheGame) {
  control_.new_game_as(GetParam().user_white);
  if (!GetParam().user_white) engine_plays("e4");
  session.resign();
  EXPECT_TRUE(game().over);
  EXPECT_EQ(last_cell(), GetParam().result);
  EXPECT_EQ(window.calls.back(), std::string("show_message ") + GetParam().message);
  EXPECT_EQ(session.end(), SessionEnd::kResigned);
  // An ended game cannot be resigned again.
  session.resign();
  EXPECT_EQ(window.count("show_message"), 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, ResignTest,
                         ::testing::Values(ResignCase{"White", true, "0-1", "White resigns"},
                                           ResignCase{"Black", false, "1-0", "Black resigns"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoardEndCase {
  const char* name;
  const char* fen;
  std::vector<std::string> record;  // the record's moves, none played on the board
  const char* report;
  const char* reason;
};

class BoardEndTest : public PlaySessionTest, public ::testing::WithParamInterface<BoardEndCase> {};

// The engine's report ends the game with the program's own message; the kept game
// names the reason, told apart by the board and the record.
TEST_P(BoardEndTest, TheKeptGameNamesHowItEnded) {
  corvane::notation::PgnGame start;
  start.start_fen = GetParam().fen;
  show_pgn_game(control_, start, true);
  fill_record(game(), GetParam().record);
  control_.handle_engine_output(GetParam().report);
  ASSERT_TRUE(game().over);
  EXPECT_EQ(session.end_reason(), GetParam().reason);
  const auto kept = session.kept_game();
  ASSERT_TRUE(kept);
  EXPECT_EQ(corvane::notation::tag_value(*kept, kEndTag), GetParam().reason);
}

std::vector<std::string> knight_dance(int plies) {
  const std::vector<std::string> cycle = {"Nf3", "Nf6", "Ng1", "Ng8"};
  std::vector<std::string> moves;
  for (int i = 0; i < plies; ++i) moves.push_back(cycle[i % 4]);
  return moves;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, BoardEndTest,
    ::testing::Values(
        BoardEndCase{"Mate",
                     "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
                     {},
                     "0-1 {Black mates}",
                     "Checkmate"},
        BoardEndCase{
            "Stalemate", "K7/8/1q6/8/8/8/8/7k w - - 0 1", {}, "1/2-1/2 {stalemate}", "Stalemate"},
        BoardEndCase{"BareKings",
                     "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
                     {},
                     "1/2-1/2 {insufficient material, I claim a draw}",
                     "Draw: insufficient material"},
        BoardEndCase{"FiftyQuietMoves", corvane::notation::kStandardStartFen.data(),
                     knight_dance(100), "1/2-1/2 {50 move rule, I claim a draw}",
                     "Draw by the fifty-move rule"},
        BoardEndCase{"Repetition", corvane::notation::kStandardStartFen.data(), knight_dance(8),
                     "1/2-1/2 {repetition, I claim a draw}", "Draw by repetition"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test keeps its games file in a folder of its own.
class KeptGameTest : public PlaySessionTest {
 protected:
  void SetUp() override {
    PlaySessionTest::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("play_session_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    archive = std::make_unique<GamesArchive>((folder / "games.pgn").string());
    session.attach_archive(archive.get());
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The games file as a new run reads it.
  GamesArchive reread() const { return GamesArchive((folder / "games.pgn").string()); }

  std::filesystem::path folder;
  std::unique_ptr<GamesArchive> archive;
};

TEST_F(KeptGameTest, EveryMoveIsSavedAsItIsPlayed) {
  session.prepare({kFivePlusTwo, 1650});
  control_.new_game_as(true);
  now += 1'000;
  ASSERT_TRUE(user_plays("e4"));
  {
    const GamesArchive file = reread();
    ASSERT_EQ(file.size(), 1);
    ASSERT_TRUE(file.in_progress());
    EXPECT_EQ(file.games()[0].moves, (std::vector<std::string>{"e4"}));
  }
  now += 1'000;
  engine_plays("e5");
  const GamesArchive file = reread();
  ASSERT_EQ(file.size(), 1);
  const corvane::notation::PgnGame& kept = file.games()[0];
  EXPECT_EQ(kept.moves, (std::vector<std::string>{"e4", "e5"}));
  EXPECT_EQ(corvane::notation::tag_value(kept, "TimeControl"), "300+2");
  EXPECT_EQ(corvane::notation::tag_value(kept, "BlackElo"), "1650");
  EXPECT_EQ(corvane::notation::tag_value(kept, "WhiteElo"), "1500") << "the user's, new";
  const corvane::archive::ArchiveTags tags = corvane::archive::read_archive_tags(kept);
  EXPECT_TRUE(tags.rated);
  EXPECT_EQ(tags.user_white, true);
  ASSERT_TRUE(tags.clock);
  EXPECT_EQ(*tags.clock, (corvane::archive::ClockReading{301'000, 301'000}));
  // "[%clk]" after each move: the mover's time once it had moved.
  ASSERT_EQ(kept.annotations.size(), 2u);
  EXPECT_EQ(kept.annotations[0].clock_ms, 301'000);
  EXPECT_EQ(kept.annotations[1].clock_ms, 301'000);
}

TEST_F(KeptGameTest, AnEndedGameIsKeptWithItsResultAndANewGameGivesUpTheOneInProgress) {
  start_timed(kOneMinute);
  ASSERT_TRUE(user_plays("e4"));
  now += 60'000;
  session.tick();
  GamesArchive file = reread();
  ASSERT_EQ(file.size(), 1);
  EXPECT_FALSE(file.in_progress());
  EXPECT_EQ(file.games()[0].result, "1-0");
  EXPECT_EQ(corvane::notation::tag_value(file.games()[0], "Termination"), "time forfeit");

  control_.new_game_as(true);
  ASSERT_TRUE(user_plays("d4"));
  control_.new_game_as(true);
  file = reread();
  ASSERT_EQ(file.size(), 2);
  EXPECT_FALSE(file.in_progress()) << "the game left unfinished is given up";
  EXPECT_EQ(file.games()[1].result, "*");
}

TEST_F(KeptGameTest, TheGameInProgressComesBackAsItWas) {
  start_timed(kFivePlusTwo, false);
  play_timed({{1'000, "e4"}, {7'000, "c5"}, {2'000, "Nf3"}});
  const ClockTimes before = shown();

  // The next run: a control of its own over the same file.
  GameControl next_control{react_to_engine_output};
  RecordingWindow next_window{next_control};
  next_control.set_window(next_window);
  PlaySession next{next_control};
  int64_t later = 5'000;
  next.set_time_source([&later] { return later; });
  next_control.set_play_hooks(next);
  GamesArchive file = reread();
  next.attach_archive(&file);
  // Start-up's first new game comes before the restore and gives up nothing.
  next_control.new_game_as(true);
  int level_chosen = -1;
  ASSERT_TRUE(next.restore_game_in_progress([&](int level) { level_chosen = level; }));

  const Game& restored = next_control.game();
  EXPECT_EQ(restored.stored_plies, 3);
  EXPECT_EQ(restored.shown_ply, 3);
  EXPECT_FALSE(restored.user_plays_white);
  EXPECT_EQ(level_chosen, 6);
  EXPECT_EQ(next.setup().time_control, kFivePlusTwo);
  EXPECT_EQ(next.shown_times(), before);
  EXPECT_EQ(next_window.calls.back(), std::string("show_message ") + kGameRestoredMessage);
  // The user is to move, and the user's clock runs.
  later += 1'000;
  EXPECT_EQ(next.shown_times().black_ms, before.black_ms - 1'000);
  EXPECT_EQ(file.size(), 1) << "the restored game is the same game";
  // The clocks of every half-move came back with it, for a takeback.
  show_ply(next_control, 1);
  EXPECT_EQ(next.shown_times(), session.clock().times_at(1));
}

TEST_F(KeptGameTest, WithoutAGameInProgressNothingIsRestored) {
  EXPECT_FALSE(session.restore_game_in_progress([](int) {}));
  EXPECT_EQ(window.count("show_message"), 0);
}

}  // namespace

namespace {

struct DrawCase {
  const char* name;
  std::optional<int> score;  // the side to move's, the user's here
  bool agreed;
};

class DrawOfferTest : public PlaySessionTest, public ::testing::WithParamInterface<DrawCase> {};

// The engine, not to move, sees the score from the other side: it agrees
// only when it is not better by more than a trace.
TEST_P(DrawOfferTest, TheEngineAgreesOnlyWhenItIsNotBetter) {
  std::function<void(std::optional<int>)> answer;
  session.set_evaluator([&](std::function<void(std::optional<int>)> done) { answer = done; });
  control_.new_game_as(true);
  session.offer_draw();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(session.may_offer_draw()) << "one offer at a time";
  answer(GetParam().score);
  EXPECT_EQ(game().over, GetParam().agreed);
  if (GetParam().agreed) {
    EXPECT_EQ(last_cell(), "1/2-1/2");
    EXPECT_EQ(window.calls.back(), "show_message Draw by agreement");
    EXPECT_EQ(session.end(), SessionEnd::kAgreedDraw);
  } else {
    EXPECT_EQ(window.calls.back(), std::string("show_message ") + kDrawDeclinedMessage);
    EXPECT_TRUE(session.may_offer_draw());
  }
}

INSTANTIATE_TEST_SUITE_P(Scores, DrawOfferTest,
                         ::testing::Values(DrawCase{"UserClearlyBetter", 250, true},
                                           DrawCase{"Level", 0, true},
                                           DrawCase{"EngineATraceBetter", -30, true},
                                           DrawCase{"EngineBetter", -31, false},
                                           DrawCase{"EngineWinning", -900, false},
                                           DrawCase{"NoEvaluation", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaySessionTest, AnAnswerAboutAPositionLeftBehindCountsForNothing) {
  std::function<void(std::optional<int>)> answer;
  session.set_evaluator([&](std::function<void(std::optional<int>)> done) { answer = done; });
  control_.new_game_as(true);
  session.offer_draw();
  ASSERT_TRUE(user_plays("e4"));
  engine_plays("e5");
  answer(0);
  EXPECT_FALSE(game().over);
  EXPECT_EQ(window.count("show_message"), 0);
}

TEST_F(PlaySessionTest, WithoutAnEvaluationEveryOfferIsDeclined) {
  control_.new_game_as(true);
  session.offer_draw();
  EXPECT_FALSE(game().over);
  EXPECT_EQ(window.calls.back(), std::string("show_message ") + kDrawDeclinedMessage);
}

}  // namespace

namespace {

struct AnalysedOfferCase {
  const char* name;
  const char* info;  // the best line's score, the user's (White to move) view
  bool agreed;
};

class AnalysedDrawOfferTest : public PlaySessionTest,
                              public ::testing::WithParamInterface<AnalysedOfferCase> {
 protected:
  DrawOfferAnalysis analysis{control_};
};

// Through the engine's lines: the offer asks for a short analysis of the
// position shown, and its best line's score decides.
TEST_P(AnalysedDrawOfferTest, TheEnginesAnalysisDecides) {
  engine().set_library_found(true);
  session.set_evaluator([this](auto done) { analysis.evaluate(std::move(done)); });
  control_.new_game_as(true);
  take_queued(engine());
  session.offer_draw();
  const std::vector<std::string> sent = take_queued(engine());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].starts_with("analyze ")) << sent[0];
  EXPECT_NE(sent[0].find("time 500"), std::string::npos) << sent[0];
  control_.handle_engine_output(std::string("info depth 6 line 1 ") + GetParam().info +
                                " nodes 900 time 40 pv e4 e5");
  control_.handle_engine_output("analysis done bestmove e4");
  EXPECT_EQ(game().over, GetParam().agreed);
  EXPECT_EQ(window.calls.back(),
            std::string("show_message ") +
                (GetParam().agreed ? "Draw by agreement" : kDrawDeclinedMessage));
}

INSTANTIATE_TEST_SUITE_P(Scores, AnalysedDrawOfferTest,
                         ::testing::Values(AnalysedOfferCase{"UserBetter", "score cp 45", true},
                                           AnalysedOfferCase{"EngineBetter", "score cp -45", false},
                                           AnalysedOfferCase{"UserMates", "score mate 3", true},
                                           AnalysedOfferCase{"EngineMates", "score mate -2",
                                                             false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaySessionTest, WhileTheEngineThinksAnOfferIsDeclinedAtOnce) {
  engine().set_library_found(true);
  DrawOfferAnalysis analysis{control_};
  session.set_evaluator([&analysis](auto done) { analysis.evaluate(std::move(done)); });
  control_.new_game_as(true);
  ASSERT_TRUE(user_plays("e4"));
  take_queued(engine());
  session.offer_draw();
  EXPECT_TRUE(take_queued(engine()).empty());
  EXPECT_EQ(window.calls.back(), std::string("show_message ") + kDrawDeclinedMessage);
}

}  // namespace
