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
constexpr int kStopThinkingItem = 6;   // the Moves menu's "Stop thinking"
constexpr int kStopThinkingImage = 5;  // the toolbar's "Stop thinking"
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
  queue_engine_command("skill " + std::to_string(Game.SkillPercent) + " " +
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
  stop_thinking();
}

}  // namespace

void set_level(int16_t level) {
  for (int i = 0; i < kLevelCount; ++i) Window().SetLevelChecked(i, false);
  if (level >= 0 && level < kLevelCount) Window().SetLevelChecked(level, true);

  static constexpr int16_t kSkill[] = {10, 20, 30, 50, 75};
  if (level >= 0) Game.SkillPercent = level < 5 ? kSkill[level] : 100;
  static constexpr int32_t kTenths[] = {10, 30, 50, 100};  // levels 6..9
  if (level < 6)
    Game.MoveTimeTenths = 5;
  else if (level < kLevelCount)
    Game.MoveTimeTenths = kTenths[level - 6];

  QueueStrengthLine();
}

void sync_engine_clock() { queue_engine_command("sync"); }

void apply_ponder_choice() {
  Game.PonderEnabled = ToTruth(Window().PonderChecked());
  Game.PonderChangePending = kTrue;
  if (!IsTrue(Game.EngineThinking)) send_pending_ponder_choice();
}

void send_pending_ponder_choice() {
  if (!IsTrue(Game.PonderChangePending)) return;
  queue_engine_command(IsTrue(Game.PonderEnabled) ? "ponder on" : "ponder off");
  Game.PonderChangePending = kFalse;
}

void new_game() {
  StartPositionFromFen();
  set_game_over(false);
  Game.PlyIndex = 0;
  Game.PlyCount = 0;
  Game.mfx = 0;
  Game.mfy = 0;
  Game.pieceMov = 0;
  Game.LastMoveMarkX = 0;
  clear_record();
  Window().RedrawBoard();
  // A thinking engine gets no "new": the position goes before its next move.
  if (IsTrue(Game.EngineThinking))
    stop_engine_for_new_position();
  else
    start_engine_new_game();
}

void initialize_program() {
  StartPositionFromFen();
  Window().InitializeBoardView();
  Game.UserPlaysWhite = kTrue;
  new_game();
}

void report_checkmate() {
  set_game_over(true);
  Window().ShowMessage("Checkmate!");
  show_engine_idle();
}

void move_now() {
  const Truth side = Game.CurrentPosition.blackToMove;
  if (corvane::core::legal_moves(Game.CurrentPosition, side).count == 0)
    return;  // over on the board
  disable_move_commands();
  if (IsTrue(Game.SetboardPending)) {
    Game.SetboardPending = kFalse;
    send_position(Game.CurrentPosition);
  }
  sync_engine_clock();
  queue_engine_command("go");
  show_engine_thinking();
}

void start_engine_new_game() {
  StopThinkingEngine();
  queue_engine_command("new");
  const int level = StoredLevel(corvane::platform::read_setting(
      "Corvane Chess", "Settings", "Level", std::to_string(kDefaultLevel)));
  if (level >= 0) {
    set_level(static_cast<int16_t>(level));
  } else {
    // An unreadable stored level keeps the strength the engine had.
    QueueStrengthLine();
  }
}

void stop_thinking() {
  if (!IsTrue(Game.EngineThinking) || IsTrue(Game.ForceSent)) return;
  Window().SetMovesMenuEnabled(kStopThinkingItem, false);
  Window().SetToolbarImageVisible(kStopThinkingImage, false);
  Game.ForceSent = kTrue;
  Game.GoQueuedAfterForce = kFalse;
  queue_engine_command("force");
}

void stop_engine_for_new_position() {
  StopThinkingEngine();
  Game.SetboardPending = kTrue;
}

void send_position(const BoardPosition& shown) {
  const BoardPosition position = shown;  // shown may be the game's own position
  StopThinkingEngine();
  queue_engine_command(setboard_line(position));
  queue_engine_command(IsTrue(position.blackToMove) ? "black" : "white");
  queue_engine_command("movenumber " + std::to_string(Game.PlyIndex));
}

void disable_move_commands() {
  for (int i = 0; i <= kStopThinkingItem; ++i) Window().SetMovesMenuEnabled(i, false);
  for (int i = 0; i <= kStopThinkingImage; ++i) Window().SetToolbarImageVisible(i, false);
}

void show_engine_thinking() {
  disable_move_commands();
  Window().SetMovesMenuEnabled(kStopThinkingItem, true);
  Window().SetToolbarImageVisible(kStopThinkingImage, true);
  Game.EngineThinking = kTrue;
  Game.GoQueuedAfterForce = kTrue;
}

void stop_ponder_without_reply() {
  if (!IsTrue(Game.PonderEnabled)) return;
  // "ponder off" ends the ponder search at once; the choice itself stays on.
  queue_engine_command("ponder off");
  queue_engine_command("ponder on");
}

void show_engine_idle() {
  Game.EngineThinking = kFalse;
  Window().SetMovesMenuEnabled(kStopThinkingItem, false);
  Window().SetToolbarImageVisible(kStopThinkingImage, false);
  for (int i = 0; i < kStopThinkingItem; ++i) Window().SetMovesMenuEnabled(i, true);
  for (int i = 0; i < kStopThinkingImage; ++i) Window().SetToolbarImageVisible(i, true);
  Game.ForceSent = kFalse;
  send_pending_ponder_choice();
}
