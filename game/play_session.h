// SPDX-License-Identifier: GPL-3.0-or-later
// A game as it is played: its clocks, the opponent it is played against
// (a level, or a rated opponent) and its keeping in the player's games
// file. The control owns one and calls it at each of its steps: a new game
// begins, the engine is about to move, a move is committed, the board is
// replayed to a half-move, the game ends. The window asks it for the clocks
// it shows and gives it the time's passing (tick), Pause, Resign and the
// draw offer.
//
// The clocks run in real time for the side to move while the board shows
// the game's last position. While it shows an earlier one they stand at
// what they showed after that half-move; a move played from there (or the
// engine's move asked for there) takes them back to that half-move, so a
// takeback restores both clocks and play goes on from them. A flag that
// falls ends the game: lost on time, or drawn when the side with time left
// cannot mate.
//
// With a games file attached, the game is saved into it after each move
// and at its end, marked as in progress until it has ended, and the game
// in progress when the program last ran comes back at the next start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_clock.h"
#include "game/play_hooks.h"
#include "game/time_control.h"

namespace corvane::archive {
class GamesArchive;
}
namespace corvane::notation {
struct PgnGame;
}

namespace corvane::game {

class GameControl;

// What a game is played with beyond its moves.
struct GameSetup {
  TimeControl time_control;  // untimed: the level's fixed move time
  // The rating a rated opponent plays at; none for a game at a level.
  std::optional<int> opponent_rating;

  friend bool operator==(const GameSetup&, const GameSetup&) = default;
};

// The message a restored game is shown with.
inline constexpr const char* kGameRestoredMessage = "Your last game was restored";
inline constexpr const char* kDrawDeclinedMessage = "The computer declines the draw.";

// The engine takes a draw only when its own evaluation says it is not
// better: at most this many centipawns for its side.
inline constexpr int kDrawAcceptedUpToCentipawns = 30;
bool engine_accepts_draw(int engine_score_cp);

// The engine's evaluation of the position shown, asked for: it calls done
// with the score from the side to move's view in centipawns (a mate as a
// large score), or none when it cannot say.
using PositionEvaluator =
    std::function<void(std::function<void(std::optional<int> score_cp)> done)>;

// How a game of the session ended, when it did not end on the board.
enum class SessionEnd { kNone, kOnTime, kResigned, kAgreedDraw };

// The tag that names how a kept game ended: "White wins on time", "Black
// resigns", "Draw by agreement", "Checkmate", "Stalemate", "Draw by
// repetition", "Draw: insufficient material", "Draw by the fifty-move rule".
inline constexpr std::string_view kEndTag = "CorvaneEnd";

class PlaySession final : public PlayHooks {
 public:
  // now_ms: a monotonic millisecond count (steady_clock by default).
  explicit PlaySession(GameControl& control);
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  void set_time_source(std::function<int64_t()> now_ms) { now_ = std::move(now_ms); }
  // The games file the games are kept in; none (the default) keeps none.
  void attach_archive(archive::GamesArchive* archive) { archive_ = archive; }
  archive::GamesArchive* archive() const { return archive_; }

  // --- The game's setup ----------------------------------------------------
  // The next new game (and only that one) is played with setup; any other
  // new game is untimed at the level.
  void prepare(const GameSetup& setup) { pending_ = setup; }
  const GameSetup& setup() const { return setup_; }
  bool timed() const { return clock_.timed(); }
  const GameClock& clock() const { return clock_; }

  // --- The control's steps (PlayHooks) ----------------------------------------
  // A new game begins (before the engine is told): the prepared setup or
  // none, the engine's rating, fresh clocks; the game in progress in the
  // games file is given up (not before the session has saved a game or
  // looked for one to restore: start-up's first new game keeps it).
  void game_begins() override;
  // The engine is about to be sent the user's move or "go": the clocks are
  // taken back to the half-move shown and run, and the engine is told them.
  void engine_about_to_move() override;
  // A move was recorded (the user's or the engine's): the mover's clock is
  // charged and the increment added, and the game is saved.
  void move_committed() override;
  // The board was replayed to half-move ply: the clocks stop on an earlier
  // half-move, and run again at the game's last.
  void position_replayed(int ply) override;
  // The game has ended (game over set): the clocks stop and the game is saved.
  void game_ended() override;
  // Whether the user may move now: not while paused, not after the game
  // ended on time, by resignation or agreement, and not once the user's
  // flag has fallen (which then ends the game).
  bool user_may_move() override;

  // --- The window's commands -------------------------------------------------
  // The time passes: a flag that has fallen ends the game.
  void tick();
  // Pause stops both clocks (and the user's moves); resuming runs the side
  // to move's again. Nothing for an untimed game or one that is over.
  void set_paused(bool paused);
  bool paused() const { return paused_; }
  // The user resigns: "White resigns" or "Black resigns".
  void resign();
  // A game that may be resigned, or offered a draw: a game in play, its
  // last position shown.
  bool in_play() const;
  // The end of the game by agreement, "Draw by agreement".
  void agree_draw();
  // Where the engine's evaluation of a draw offer comes from; without one
  // every offer is declined.
  void set_evaluator(PositionEvaluator evaluator) { evaluator_ = std::move(evaluator); }
  // The user offers a draw: the engine evaluates the position and agrees
  // (agree_draw) or declines (kDrawDeclinedMessage). One offer at a time,
  // in a game in play.
  void offer_draw();
  bool may_offer_draw() const { return in_play() && !draw_offered_; }
  SessionEnd end() const { return end_; }
  // How the game ended, in the words of kEndTag; "" while it goes on.
  const std::string& end_reason() const { return end_reason_; }

  // --- What the window shows -------------------------------------------------
  // Both clocks as they stand at the half-move shown.
  ClockTimes shown_times() const;
  // Whether a clock runs now, and whose (the side to move's).
  bool clock_running() const { return clock_.running(); }
  bool black_clock_runs() const { return clock_.black_to_move(); }

  // --- Start-up ----------------------------------------------------------------
  // The game in progress in the games file, as it was: its moves, the
  // user's side, the level, the opponent and the clocks, the engine to
  // move when it is its turn, then kGameRestoredMessage. choose_level ticks
  // and sets the level the game was played at. False when there is none.
  bool restore_game_in_progress(const std::function<void(int level)>& choose_level);

  // The game as the games file keeps it: the record with the program's
  // tags (side, level, rating, time control, clocks, end).
  std::optional<notation::PgnGame> kept_game() const;

 private:
  int64_t now() const { return now_(); }
  // The clocks taken back to ply when they stand later.
  void take_clocks_back_to(int ply);
  // Starts the side to move's clock when the game is on and its last
  // position shown.
  void run_clock();
  void end_on_time();
  // Closes the record with the result token and ends the game with message.
  void end_with(SessionEnd end, const std::string& result, const std::string& message);
  void save();
  // A timed game keeps its control and clocks in its tags, so that Save
  // Game and Copy game write them.
  void keep_clock_tags();

  GameControl& control_;
  std::function<int64_t()> now_;
  archive::GamesArchive* archive_ = nullptr;
  std::optional<GameSetup> pending_;
  GameSetup setup_;
  GameClock clock_;
  int level_ = 6;
  std::optional<int> user_rating_;  // a rated game's, as it began
  bool paused_ = false;
  SessionEnd end_ = SessionEnd::kNone;
  std::string end_reason_;
  std::string start_date_, start_time_;
  // Set while a game is restored: its new game gives up nothing.
  bool restoring_ = false;
  bool just_begun_ = false;
  // Whether a new game gives up the game in progress in the games file:
  // once this session has saved a game or tried to restore one.
  bool may_give_up_ = false;
  PositionEvaluator evaluator_;
  bool draw_offered_ = false;  // until the engine has answered
};

}  // namespace corvane::game
