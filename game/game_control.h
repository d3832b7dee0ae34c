// SPDX-License-Identifier: GPL-3.0-or-later
// The game's control: the session that owns the game and the engine
// player, talks to the window through GameWindow, and carries out the
// game's commands: new games, the computer's move, stopping the engine,
// re-sending the position, strength levels, pondering, the steps through
// the game, the moves played (the user's and the engine's) and the hint.
// Its methods are defined in the files of their concept: game_control.cpp
// (the commands), navigation.cpp, move_commit.cpp, engine_output.cpp and
// hint.cpp. Start-up and saving and loading games are free functions over
// it (startup.h, save_and_load.h, pgn_game_file.h, pgn_record.h).
//
// The engine's state (game/engine_state.h) decides the commands offered
// (commands_offered in game/command_state.h), which the window is shown
// whenever they change. Every engine command goes through the engine player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records.h"
#include "game/command_state.h"
#include "game/engine_event.h"
#include "game/engine_player.h"
#include "game/game.h"
#include "game/game_window.h"

namespace corvane::game {

// Shown when the engine refuses the position it is told, so that it
// cannot play on from the board.
inline constexpr const char* kPositionRefusedMessage =
    "The engine cannot take the position on the board, so it cannot play on from it. "
    "Step back to an earlier move or start a new game.";

class GameControl {
 public:
  GameControl() = default;
  GameControl(const GameControl&) = delete;
  GameControl& operator=(const GameControl&) = delete;

  // The commands that may be chosen now.
  CommandState command_state() const { return commands_offered(engine_.state()); }

  // The window the game talks to; until it is set, a SilentWindow stands in.
  void set_window(GameWindow& window);
  GameWindow& window() { return *window_; }

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  EnginePlayer& engine() { return engine_; }
  const EnginePlayer& engine() const { return engine_; }

  // --- The game's commands (game_control.cpp) -------------------------------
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

  // --- Moves played (move_commit.cpp) ----------------------------------------
  // Records the move given as coordinate text (as move_to_coord writes it)
  // made in game().position by its side to move (Game::record_move) and
  // names it on the status line. The caller applies the move to the
  // position afterwards.
  void commit_move(const std::string& text);
  // The user's legal move: the promotion piece,
  // the engine's commands (the clock, the position when it must be
  // re-sent, the move), the record, then the position, whose side to move
  // flips at once unless the game is over. A promotion sets the promotion
  // piece back to the queen. Refused, changing nothing, when a pawn would
  // promote to anything but a knight, bishop, rook or queen, and with
  // kRecordFullMessage when the record is full. Returns whether the move
  // was played.
  bool play_user_move(MoveRec move);

  // --- The engine's output (engine_output.cpp) -------------------------------
  // Reacts to the events of one line of engine output, as the engine
  // player reads them (EnginePlayer::read_output): the hint's answer, the
  // game-end reports, a draw offer or resignation, "analyze complete", the
  // move line and the engine's refusals. The engine's move is played only
  // when its number is the one due and it is a legal move of the position
  // and the record has room for it; any other move line is dropped, the
  // commands return to idle and the position is marked for re-sending.
  void handle_engine_output(std::string_view line);

  // --- The hint (hint.cpp) ---------------------------------------------------
  // The engine is asked for the best move of the user's side in the
  // position shown, and the board marks it without playing it. The engine
  // searches at the level's time and answers "Hint: <SAN>", or "Error: ..."
  // when it has no move to give or is busy thinking.
  //
  // Queues "hint", preceded by the position when the engine must be told
  // it again. Refused, queuing nothing, while the engine thinks, on the
  // computer's turn, without the engine library, and while an earlier hint
  // is still unanswered (the engine answers each once). Returns whether the
  // hint was asked for.
  bool request_hint();

 private:
  // A thinking engine is told to stop, and its answer to that is dropped.
  void stop_thinking_engine();
  // The window is shown the commands offered now.
  void show_commands();
  // The game over and the commands idle, then the box with message.
  void end_game(const std::string& message);
  // The reactions to the engine's events (engine_output.cpp, hint.cpp).
  // The hint is marked on the board when the position is still the one
  // asked about and the move is legal there.
  void react_to(const HintAnswer& hint);
  void react_to(const HintRefused& refusal);
  void react_to(const AnalyzeComplete&);
  // The engine is stopped, and it does not go on with the game.
  void react_to(const DrawOfferOrResignation&);
  // The game over, the commands idle, then "Draw!", "Stalemate!" or "Checkmate!".
  void react_to(const GameEndReport& report);
  // The engine's board is not the one shown. It is stopped, told the
  // position before it plays again, and for a refused position the user
  // is told.
  void react_to(const EngineRefusal& refusal);
  void react_to(const EngineMoveLine& line);
  // A move line that cannot be played: the engine has moved on its own
  // board all the same, so it must be told the position again, and its
  // turn is over.
  void refuse_engine_move();

  Game game_;
  EnginePlayer engine_{[this](std::string_view line) { handle_engine_output(line); }};
  SilentWindow no_window_;
  GameWindow* window_ = &no_window_;
  bool step_running_ = false;
};

}  // namespace corvane::game
