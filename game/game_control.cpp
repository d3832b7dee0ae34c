#include "game/game_control.h"

#include <string>

#include "core/rules.h"
#include "game/command_queue.h"
#include "game/engine_position.h"
#include "game/game_record.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "notation/position_text.h"
#include "platform/settings_store.h"

namespace {

constexpr int kLevelCount = 10;
constexpr int kStopThinkingItem = 6;   // SubMovesMenu(6)
constexpr int kStopThinkingImage = 5;  // poke(5)
constexpr int kDefaultLevel = 6;

// The stored level index, or -1 when the text is not one of "0".."9".
int StoredLevel(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos || first != last) return -1;
  const char c = text[first];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

void QueueStrengthLine() {
  QueueEngineCommand("skill " + std::to_string(Game.SkillPercent) + " " +
                     std::to_string(Game.MoveTimeTenths));
}

void StartPositionFromFen() {
  Game.GameStartFen = Game.StandardStartFen;
  Game.CurrentPosition = BoardPosition{};
  corvane::notation::read_fen(Game.GameStartFen, Game.CurrentPosition);
}

// A thinking engine is told to stop, and its answer to that is dropped.
void StopThinkingEngine() {
  if (!IsTrue(Game.EngineThinking)) return;
  Game.DiscardNextEngineMove = kTrue;
  ForceEngine();
}

}  // namespace

void setlevel(int16_t Index) {
  for (int i = 0; i < kLevelCount; ++i) Window().SetLevelChecked(i, false);
  if (Index >= 0 && Index < kLevelCount) Window().SetLevelChecked(Index, true);

  static constexpr int16_t kSkill[] = {10, 20, 30, 50, 75};
  if (Index >= 0) Game.SkillPercent = Index < 5 ? kSkill[Index] : 100;
  static constexpr int32_t kTenths[] = {10, 30, 50, 100};  // levels 6..9
  if (Index < 6)
    Game.MoveTimeTenths = 5;
  else if (Index < kLevelCount)
    Game.MoveTimeTenths = kTenths[Index - 6];

  QueueStrengthLine();
}

void UpdateClock() { QueueEngineCommand("sync"); }

void pnd_C() {
  Game.PonderEnabled = ToTruth(Window().PonderChecked());
  Game.PonderChangePending = kTrue;
  if (!IsTrue(Game.EngineThinking)) SetCurrentPonderState();
}

void SetCurrentPonderState() {
  if (!IsTrue(Game.PonderChangePending)) return;
  QueueEngineCommand(IsTrue(Game.PonderEnabled) ? "ponder on" : "ponder off");
  Game.PonderChangePending = kFalse;
}

void NewGame(int16_t, std::string_view) {
  StartPositionFromFen();
  result(kFalse);
  Game.PlyIndex = 0;
  Game.PlyCount = 0;
  Game.mfx = 0;
  Game.mfy = 0;
  Game.pieceMov = 0;
  Game.LastMoveMarkX = 0;
  ClearMoveTable();
  Window().RedrawBoard();
  // A thinking engine gets no "new": the position goes before its next move.
  if (IsTrue(Game.EngineThinking))
    StopEngineForSetup();
  else
    EngineNewGame();
}

void Intialize_Program() {
  StartPositionFromFen();
  Window().InitializeBoardView();
  Game.UserPlaysWhite = kTrue;
  NewGame(0, "");
}

void ReportCheckmate() {
  result(kTrue);
  Window().ShowMessage("Checkmate!");
  ShowEngineIdle();
}

void ComputerMove() {
  const Truth side = Game.CurrentPosition.blackToMove;
  if (corvane::core::legal_moves(Game.CurrentPosition, side).count == 0)
    return;  // over on the board
  DisableMoveCommands();
  if (IsTrue(Game.SetboardPending)) {
    Game.SetboardPending = kFalse;
    SendPosition(Game.CurrentPosition);
  }
  UpdateClock();
  QueueEngineCommand("go");
  ShowEngineThinking();
}

void EngineNewGame() {
  StopThinkingEngine();
  QueueEngineCommand("new");
  const int level = StoredLevel(corvane::platform::read_setting(
      "Corvane Chess", "Settings", "Level", std::to_string(kDefaultLevel)));
  if (level >= 0) {
    setlevel(static_cast<int16_t>(level));
  } else {
    // An unreadable stored level keeps the strength the engine had.
    QueueStrengthLine();
  }
}

void ForceEngine() {
  if (!IsTrue(Game.EngineThinking) || IsTrue(Game.ForceSent)) return;
  Window().SetMovesMenuEnabled(kStopThinkingItem, false);
  Window().SetToolbarImageVisible(kStopThinkingImage, false);
  Game.ForceSent = kTrue;
  Game.GoQueuedAfterForce = kFalse;
  QueueEngineCommand("force");
}

void StopEngineForSetup() {
  StopThinkingEngine();
  Game.SetboardPending = kTrue;
}

void SendPosition(const BoardPosition& p) {
  const BoardPosition position = p;  // p may be CurrentPosition itself
  StopThinkingEngine();
  QueueEngineCommand(setboard_line(position));
  QueueEngineCommand(IsTrue(position.blackToMove) ? "black" : "white");
  QueueEngineCommand("movenumber " + std::to_string(Game.PlyIndex));
}

void DisableMoveCommands() {
  for (int i = 0; i <= kStopThinkingItem; ++i) Window().SetMovesMenuEnabled(i, false);
  for (int i = 0; i <= kStopThinkingImage; ++i) Window().SetToolbarImageVisible(i, false);
}

void ShowEngineThinking() {
  DisableMoveCommands();
  Window().SetMovesMenuEnabled(kStopThinkingItem, true);
  Window().SetToolbarImageVisible(kStopThinkingImage, true);
  Game.EngineThinking = kTrue;
  Game.GoQueuedAfterForce = kTrue;
}

void stop_ponder_without_reply() {
  if (!IsTrue(Game.PonderEnabled)) return;
  // "ponder off" ends the ponder search at once; the choice itself stays on.
  QueueEngineCommand("ponder off");
  QueueEngineCommand("ponder on");
}

void ShowEngineIdle() {
  Game.EngineThinking = kFalse;
  Window().SetMovesMenuEnabled(kStopThinkingItem, false);
  Window().SetToolbarImageVisible(kStopThinkingImage, false);
  for (int i = 0; i < kStopThinkingItem; ++i) Window().SetMovesMenuEnabled(i, true);
  for (int i = 0; i < kStopThinkingImage; ++i) Window().SetToolbarImageVisible(i, true);
  Game.ForceSent = kFalse;
  SetCurrentPonderState();
}
