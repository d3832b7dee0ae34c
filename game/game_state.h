// The program's shared game state: one instance for the whole run, holding
// the position shown on the board, the ply counters, the game record, the
// selection and drag marks and the engine command state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "notation/move_row.h"

using corvane::notation::MoveRow;

struct GameState {
  BoardPosition CurrentPosition{};   // shown and played on; blackToMove is the side to move
  BoardPosition PreviousPosition{};  // before the last move applied by a user move or step
  MoveRec LastReplayedMove{};        // last move applied by the replay
  std::string StandardStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  std::string GameStartFen = StandardStartFen;

  int16_t PlyIndex = 0;  // half-moves applied to reach CurrentPosition
  int16_t PlyCount = 0;  // half-moves stored in MoveTable
  Truth UserPlaysWhite = kTrue;

  // The game record, rows 0..N; row 0 is never used.
  std::vector<MoveRow> MoveTable = std::vector<MoveRow>(1);
  Truth result2 = kFalse;  // the game has ended

  // Engine command state.
  std::string CommandQueue;      // queued lines, each ended by a line feed
  intptr_t EngineLibHandle = 0;  // non-zero once the library has been found
  Truth EngineThinking = kFalse;
  Truth DiscardNextEngineMove = kFalse;
  Truth ForceSent = kFalse;
  Truth SetboardPending = kFalse;
  // A "go" or the user's move was queued after the last "force": the
  // engine's answer to that "force" is then followed by a move line.
  Truth GoQueuedAfterForce = kFalse;
  int16_t ThreadCount = 1;
  int16_t SkillPercent = 100;
  int32_t MoveTimeTenths = 10;
  Truth PonderEnabled = kFalse;
  Truth PonderChangePending = kFalse;

  // Marks on the board.
  uint8_t LastMoveMarkX = 0, LastMoveMarkY = 0;  // LastMoveMarkX = 0: no mark
  int16_t mfx = 0, mfy = 0;                      // selected square; mfx = 0: none
  uint8_t pieceMov = 0;                          // piece being dragged; 0: none
  uint8_t ptp = 5;                               // piece kind a pawn promotes to
};

// The one instance. Tests reset it with `Game = GameState{}`.
extern GameState Game;
