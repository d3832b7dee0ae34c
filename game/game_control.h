// Game control: new games, the computer's move, stopping the engine,
// re-sending the position, strength levels, pondering, and the Moves menu
// and toolbar kept in step with the engine.
//
// Command states (thinking, force_sent): idle (false, false) offers the
// Moves menu items 0..5 and toolbar images 0..4; thinking (true, false)
// offers "Stop thinking" only; stopping (true, true) offers nothing. Every
// engine command goes through queue_engine_command.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/records.h"

namespace corvane::game {

// Ticks the strength menu's level alone and queues "skill S T": S is 10, 20,
// 30, 50, 75 for levels 0..4 and 100 above; T (tenths of a second) is 5
// below 6, then 10, 30, 50, 100 for 6..9. A negative level keeps S and a
// level above 9 keeps T.
void set_level(int16_t level);

// Queues "sync".
void sync_engine_clock();

// Takes the "Ponder" item's tick as the ponder choice; sent at once when the
// engine is idle, else when it next becomes idle.
void apply_ponder_choice();

// Queues "ponder on"/"ponder off" when a ponder change is pending.
void send_pending_ponder_choice();

// Resets the board, the record and the counters to a new game from the
// standard start; tells an idle engine "new" and the saved level, and makes
// a thinking one stop and take the position before it plays again.
void new_game();

// The one-time set-up at start-up: start position, the board view's
// pictures, the user playing White, and a first new game.
void initialize_program();

// Ends the game with "Checkmate!" and returns the commands to idle.
void report_checkmate();

// "Move now": the engine plays for the side to move (nothing when that side
// has no legal move), preceded by the position when it must be re-sent.
void move_now();

// Queues "new" and the saved level (stopping a thinking engine first).
void start_engine_new_game();

// "Stop thinking": queues "force" once per thinking period.
void stop_thinking();

// Stops a thinking engine and marks the position for re-sending.
void stop_engine_for_new_position();

// Stops a thinking engine; queues "setboard", the position with the moves
// that led to it (setboard_line), the side to move and "movenumber" with the shown half-move.
void send_position(const BoardPosition& position);

// Disables Moves menu items 0..6 and hides toolbar images 0..5.
void disable_move_commands();

// The thinking state. Call it right after queuing "go" or the user's move:
// it also notes that the engine owes a move line even if a "force" is still
// being answered.
void show_engine_thinking();

// After "Move now" played the user's side the engine ponders on a reply
// that only the computer may make, which never comes: this ends that ponder
// search and keeps the ponder choice.
void stop_ponder_without_reply();

// The idle state; sends a pending ponder change.
void show_engine_idle();

}  // namespace corvane::game
