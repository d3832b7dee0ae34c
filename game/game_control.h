// SPDX-License-Identifier: GPL-3.0-or-later
// The game's control: the session that owns the game and the engine
// player, talks to the window through GameWindow, and carries out the
// game's commands: new games, the computer's move, stopping the engine,
// re-sending the position, strength levels and pondering.
//
// The rest of the game's work sits above it, as free functions or small
// classes over the control that use its public methods: the steps through
// the game (navigation.h), the moves played (move_commit.h), the hint
// (hint.h), the reactions to the engine's output (EngineReactions,
// engine_reactions.h), start-up (startup.h) and saving and loading games
// (save_and_load.h, pgn_game_file.h, pgn_record.h). The control knows none
// of them: it is built with the handler of the engine's output lines.
//
// The engine's state (game/engine_state.h) decides the commands offered
// (commands_offered in game/command_state.h), which the window is shown
// whenever they change. Every engine command goes through the engine player.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/records.h"
#include "game/analysis_listener.h"
#include "game/command_state.h"
#include "game/engine_player.h"
#include "game/game.h"
#include "game/game_window.h"
#include "game/play_hooks.h"

namespace corvane::game {

class GameControl;

// What the control does with one line of the engine's output.
using EngineOutputHandler = std::function<void(GameControl& control, std::string_view line)>;

class GameControl {
 public:
  // react_to_output reacts to each line the engine writes; the program
  // and the tests give it react_to_engine_output (engine_reactions.h).
  explicit GameControl(EngineOutputHandler react_to_output)
      : react_to_output_(std::move(react_to_output)) {}
  GameControl(const GameControl&) = delete;
  GameControl& operator=(const GameControl&) = delete;

  // The commands that may be chosen now.
  CommandState command_state() const { return commands_offered(engine_.state(), reviewing_); }

  // The window the game talks to; until it is set, a SilentWindow stands in.
  void set_window(GameWindow& window);
  GameWindow& window() { return *window_; }
  // What the game as it is played adds to the control's steps (clocks, the
  // games file); until set, nothing.
  void set_play_hooks(PlayHooks& hooks) { play_hooks_ = &hooks; }
  PlayHooks& play_hooks() { return *play_hooks_; }

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  EnginePlayer& engine() { return engine_; }
  const EnginePlayer& engine() const { return engine_; }

  // --- The game's commands ----------------------------------------------------
  // Ticks the strength menu's level alone and queues the strength line
  // (EnginePlayer::set_level).
  void set_level(int level);
  // Queues "sync".
  void sync_engine_clock();
  // Whether the engine may think on the user's time; sent at once when the
  // engine is idle, else when it next becomes idle.
  void choose_pondering(bool on);
  // Resets the board, the record and the counters to a new game from the
  // standard start; tells an idle engine "new" and the saved level, and
  // makes a thinking one stop and take the position before it plays again.
  void new_game();
  // The user plays the side; the board turns when that changes it.
  void show_user_side(bool user_plays_white);
  // A new game with the user on the given side, the status line showing
  // "none"; with the user as Black the engine plays White's first move.
  void new_game_as(bool user_plays_white);
  // The piece kind (knight 2 .. queen 5) the next pawn promotes to.
  void set_promotion_piece(uint8_t piece) { game_.promotion_piece = piece; }
  // Ends the game and returns the commands to idle, then shows "Checkmate!".
  void report_checkmate();
  // When the side to move in the position shown has no legal move (a
  // pasted or loaded position, or a loaded game, that ended there), ends
  // the game as the move that ended it would have: the mate sign on the
  // status line and "Checkmate!", or "Stalemate!". The load and paste
  // paths call it once the game is shown.
  void report_end_on_board();
  // "Move now": the engine plays for the side to move (nothing when that
  // side has no legal move, and kRecordFullMessage when the record is
  // full), preceded by the position when it must be re-sent.
  void move_now();
  // Queues "new" and the saved level (stopping a thinking engine first).
  void start_engine_new_game();
  // "Stop thinking": queues "force" once per thinking period.
  void stop_thinking();
  // Stops a thinking engine and marks the position for re-sending.
  void stop_engine_for_new_position();
  // Stops a thinking engine; queues "setboard", the position with the moves
  // that led to it (setboard_line), the side to move and "movenumber" with
  // the shown half-move.
  void send_position(const BoardPosition& position);
  // The window shows the engine thinking on its move: "Stop thinking"
  // offered alone, and the thinking indicator. Called right after the
  // engine was asked for a move.
  void show_engine_thinking();
  // The program stops waiting for the engine: the commands are offered
  // again, the indicator ends and a pending ponder change is sent.
  void show_engine_idle();

  // The status line names the move (move_text, "" for none) and the game
  // takes its sign as that of the position shown.
  void show_last_move(const std::string& move_text);

  // Whether a step through the game runs (navigation.h): the animation and
  // redraws process window messages, which may ask for another.
  bool step_running() const { return step_running_; }
  void set_step_running(bool running) { step_running_ = running; }

  // A thinking engine is told to stop, and its answer to that is dropped.
  void stop_thinking_engine();
  // The window is shown the commands offered now.
  void show_commands();
  // The game over and the commands idle, then the box with message.
  void end_game(const std::string& message);

  // --- The engine as a coach --------------------------------------------------
  // While a review of the game runs, the commands that play are not offered
  // (commands_offered); the steps through the game are.
  bool reviewing() const { return reviewing_; }
  void set_reviewing(bool reviewing);
  // Who takes the lines of the analysis running; none drops them.
  AnalysisListener* analysis_listener() const { return analysis_listener_; }
  void set_analysis_listener(AnalysisListener* listener) { analysis_listener_ = listener; }
  // While set, a move the user plays on the board is handed to it instead
  // of being played (play_user_move); it says whether it took the move.
  using MoveTaker = std::function<bool(const MoveRec& move)>;
  const MoveTaker& move_taker() const { return move_taker_; }
  // Whether a move may be played on the board: not while a review runs,
  // but while the exercise takes them.
  bool takes_board_moves() const { return !reviewing_ || static_cast<bool>(move_taker_); }
  void set_move_taker(MoveTaker taker) { move_taker_ = std::move(taker); }

  // --- The engine's output ---------------------------------------------------
  // One line the engine wrote, handed to the reactions the control was
  // built with (EngineReactions, engine_reactions.h). The engine player
  // calls it for every line it takes.
  void handle_engine_output(std::string_view line) { react_to_output_(*this, line); }

 private:
  EngineOutputHandler react_to_output_;
  Game game_;
  EnginePlayer engine_{[this](std::string_view line) { handle_engine_output(line); }};
  SilentWindow no_window_;
  GameWindow* window_ = &no_window_;
  PlayHooks no_play_hooks_;
  PlayHooks* play_hooks_ = &no_play_hooks_;
  bool step_running_ = false;
  bool reviewing_ = false;
  AnalysisListener* analysis_listener_ = nullptr;
  MoveTaker move_taker_;
};

}  // namespace corvane::game
