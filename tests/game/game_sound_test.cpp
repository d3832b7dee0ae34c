// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound the game asks for: one for every move played, the user's and
// the engine's (check above capture above a quiet move), one when the game
// ends, and none for the moves that stepping, loading or pasting replay.
#include "game/game_sound.h"

#include <gtest/gtest.h>

#include "game/game_control.h"
#include "game/move_commit.h"
#include "game/navigation.h"
#include "game/pgn_record.h"
#include "notation/move_text.h"
#include "notation/pgn_game.h"
#include "notation/position_text.h"
#include "tests/game/game_fixture.h"

using namespace corvane::game;
using namespace corvane::notation;

namespace {

using Sounds = std::vector<GameSound>;

// Compares the sounds the window was asked for with the list expected for a move, a reply or an
// end of the game. A case names a position, one user move and the engine lines that follow; the
// runner plays the move, hands over the lines and compares the whole list, so a surplus sound
// fails just like a missing one. The remaining tests turn to moves that are only replayed, by
// stepping, loading or pasting, and check that these stay silent.
struct SoundCase {
  const char* name;
  const char* fen;
  const char* user_move;     // SAN, played as the mouse input plays it
  const char* engine_lines;  // then the engine's output, lines ended by '\n'
  Sounds sounds;
  friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }
};

// GoogleTest builds a new fixture for each case, so the list of sounds holds only what that case
// caused.
class MoveSound : public GameCoreTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(MoveSound, FollowsTheMoveAndTheEnd) {
  const SoundCase& c = GetParam();
  // Replaces the board only; the record stays empty from SetUp, so the user's move is the first
  // one in it.
  read_fen(c.fen, game().position);
  if (*c.user_move) {
    const BoardPosition& position = game().position;
    const std::string coord = read_move_text(position, c.user_move, position.black_to_move()).coord;
    // Stops the case on a SAN that cannot be read in this position, before an empty text is turned
    // into a move.
    ASSERT_FALSE(coord.empty()) << c.user_move;
    ASSERT_TRUE(play_user_move(control(), coord_to_move(position, coord)));
  }
  std::string_view lines = c.engine_lines;
  // Hands over one line at a time without its '\n', in order, so a mating move is handled before
  // the result line that follows it. Text after the last '\n' would not be sent, so engine_lines
  // must end with one.
  for (size_t end; (end = lines.find('\n')) != std::string_view::npos; lines.remove_prefix(end + 1))
    control().handle_engine_output(lines.substr(0, end));
  EXPECT_EQ(window.sounds, c.sounds);
}

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A move has one sound, the highest that applies: Rxa8+ and axb8=Q+ capture but sound as a check,
// and mate sounds as a check too. En passant lands on an empty square and still counts as a
// capture; PawnPushBesideAPawn has the same pawns but pushes straight on. The end's sound comes
// from the result line, separately from the move's. Black cannot play e4 in RefusedEngineMove, so
// only the user's move is heard.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveSound,
    ::testing::Values(
        SoundCase{"QuietMove", kStart, "e4", "", {GameSound::kMove}},
        SoundCase{
            "EngineReply", kStart, "e4", "Black(1): e5 \n", {GameSound::kMove, GameSound::kMove}},
        SoundCase{"Capture",
                  "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2",
                  "exd5",
                  "",
                  {GameSound::kCapture}},
        SoundCase{"EngineCapture",
                  "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2",
                  "Nc3",
                  "Black(1): dxe4 \n",
                  {GameSound::kMove, GameSound::kCapture}},
        SoundCase{
            "EnPassant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6", "", {GameSound::kCapture}},
        SoundCase{"BlackEnPassant",
                  "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1",
                  "exd3",
                  "",
                  {GameSound::kCapture}},
        SoundCase{"PawnPushBesideAPawn",
                  "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1",
                  "e6",
                  "",
                  {GameSound::kMove}},
        SoundCase{"Check", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "Ra8+", "", {GameSound::kCheck}},
        SoundCase{"CaptureWithCheck",
                  "r3k3/8/8/8/8/8/8/R3K3 w - - 0 1",
                  "Rxa8+",
                  "",
                  {GameSound::kCheck}},
        SoundCase{"EngineCheck",
                  "4k3/8/8/8/8/8/7r/R3K3 w - - 0 1",
                  "Ra3",
                  "Black(1): Rh1+ \n",
                  {GameSound::kMove, GameSound::kCheck}},
        SoundCase{"Castling", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "O-O", "", {GameSound::kMove}},
        SoundCase{"PromotionCapture",
                  "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1",
                  "axb8=Q+",
                  "",
                  {GameSound::kCheck}},
        SoundCase{"MateThenTheEnd",
                  "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2",
                  "Qh4#",
                  "0-1 {Black mates}\n",
                  {GameSound::kCheck, GameSound::kGameEnd}},
        SoundCase{"EngineMates",
                  "6k1/5ppp/8/8/2B5/8/r5PP/7K w - - 0 1",
                  "Bd5",
                  "Black(1): Ra1# \n0-1 {Black mates}\n",
                  {GameSound::kMove, GameSound::kCheck, GameSound::kGameEnd}},
        SoundCase{"Stalemate",
                  "7k/8/5Q2/6K1/8/8/8/8 w - - 0 1",
                  "Qf7",
                  "1/2-1/2 {stalemate}\n",
                  {GameSound::kMove, GameSound::kGameEnd}},
        SoundCase{"DrawClaimed",
                  kStart,
                  "Nf3",
                  "1/2-1/2 {claim a draw}\n",
                  {GameSound::kMove, GameSound::kGameEnd}},
        SoundCase{"RefusedEngineMove", kStart, "e4", "Black(1): e4 \n", {GameSound::kMove}},
        SoundCase{
            "DrawOfferIsNoEnd", kStart, "e4", "offer draw\nI offer a draw\n", {GameSound::kMove}}),
    [](const auto& info) { return std::string(info.param.name); });

using GameSoundTest = GameCoreTest;

TEST_F(GameSoundTest, SteppingMakesNoSoundButPlayingTheRecordedMoveDoes) {
  play_moves(control(), {"e4", "d5", "exd5", "Qxd5", "Nc3", "Qe5+"});
  ASSERT_EQ(window.sounds.size(), 6u);
  window.sounds.clear();
  control().show_engine_idle();
  for (const GameCommand command :
       {GameCommand::kBackOneMove, GameCommand::kBackToStart, GameCommand::kForwardOneMove,
        GameCommand::kForwardToEnd, GameCommand::kBackOneMove, GameCommand::kBackOneMove}) {
    run_move_command(control(), command, false);
  }
  // The commands above went from ply 6 through 5, 0, 1, 6 and 5 to 4. These jumps go back and
  // forward again, ending just before the recorded Nc3.
  move_to_ply(control(), 1);
  move_to_ply(control(), 4);
  EXPECT_TRUE(window.sounds.empty());
  EXPECT_EQ(game().shown_ply, 4);

  // The user plays the move the record holds next: that is a move played.
  play_moves(control(), {"Nc3"});
  EXPECT_EQ(window.sounds, Sounds{GameSound::kMove});
  // Still 6, because Nc3 was followed and Qe5+ kept after it; a cut would have left 5.
  EXPECT_EQ(game().stored_plies, 6);
}

TEST_F(GameSoundTest, LoadingAndPastingReplayTheirMovesSilently) {
  // Captures and a checking move are in the file on purpose, so that a replay that made sounds
  // would show up here.
  load_game_file(control(),
                 "\tWhite(You)\tBlack\r\n1.\te4\td5\r\n2.\texd5\tQxd5\r\n3.\tNc3\tQe5+\r\n");
  ASSERT_EQ(game().stored_plies, 6);
  EXPECT_TRUE(window.sounds.empty());

  PgnGame pasted;
  pasted.start_fen = std::string(kStandardStartFen);
  pasted.moves = {"d4", "e5", "dxe5", "Bb4+"};
  // True says that White is to move after the pasted moves: four half-moves from a White start.
  show_pgn_game(control(), pasted, true);
  ASSERT_EQ(game().stored_plies, 4);
  EXPECT_TRUE(window.sounds.empty());

  // A game that ended on its last move is reported as ended, with the end's
  // sound alone.
  load_game_file(control(), "\tWhite(You)\tBlack\r\n1.\tf3\te5\r\n2.\tg4\tQh4\r\n");
  ASSERT_TRUE(game().over);
  // The file's Qh4 has no mate sign, so the end is found from the position. The mating move adds
  // no check sound of its own.
  EXPECT_EQ(window.sounds, Sounds{GameSound::kGameEnd});
}

}  // namespace
