// Game control: new games, the computer's move, stopping the engine,
// re-sending the position, strength levels, pondering, and the Moves menu
// and toolbar kept in step with the engine.
//
// Command states (EngineThinking, ForceSent): idle (false, false) offers the
// Moves menu items 0..5 and toolbar images 0..4; thinking (true, false)
// offers "Stop thinking" only; stopping (true, true) offers nothing. Every
// engine command goes through QueueEngineCommand.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/records.h"

// Ticks strength item cs(Index) alone and queues "skill S T": S is 10, 20,
// 30, 50, 75 for Index 0..4 and 100 above; T (tenths of a second) is 5
// below 6, then 10, 30, 50, 100 for 6..9. A negative Index keeps S and an
// Index above 9 keeps T.
void setlevel(int16_t Index);

// Queues "sync".
void UpdateClock();

// Takes the "Ponder" item's tick as the ponder choice; sent at once when the
// engine is idle, else when it next becomes idle.
void pnd_C();

// Queues "ponder on"/"ponder off" when a ponder change is pending.
void SetCurrentPonderState();

// Resets the board, the record and the counters to a new game from the
// standard start; tells an idle engine "new" and the saved level, and makes
// a thinking one stop and take the position before it plays again. The
// arguments have no effect.
void NewGame(int16_t DoNotAddClock = 0, std::string_view nick = {});

// The one-time set-up at start-up: start position, the board view's
// pictures, the user playing White, and a first new game.
void Intialize_Program();

// Ends the game with "Checkmate!" and returns the commands to idle.
void ReportCheckmate();

// "Move now": the engine plays for the side to move (nothing when that side
// has no legal move), preceded by the position when it must be re-sent.
void ComputerMove();

// Queues "new" and the saved level (stopping a thinking engine first).
void EngineNewGame();

// "Stop thinking": queues "force" once per thinking period.
void ForceEngine();

// Stops a thinking engine and marks the position for re-sending.
void StopEngineForSetup();

// Stops a thinking engine; queues "setboard", the position with the moves
// that led to it (setboard_line), the side to move and "movenumber <PlyIndex>".
void SendPosition(const BoardPosition& p);

// Disables Moves menu items 0..6 and hides toolbar images 0..5.
void DisableMoveCommands();

// The thinking state. Call it right after queuing "go" or the user's move:
// it also notes that the engine owes a move line even if a "force" is still
// being answered.
void ShowEngineThinking();

// After "Move now" played the user's side the engine ponders on a reply
// that only the computer may make, which never comes: this ends that ponder
// search and keeps the ponder choice.
void stop_ponder_without_reply();

// The idle state; sends a pending ponder change.
void ShowEngineIdle();
