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

namespace corvane::game {

namespace {

constexpr int kLevelCount = 10;
constexpr int kStopThinkingItem = 6;   // the Moves menu's "Stop thinking"
constexpr int kStopThinkingImage = 5;  // the toolbar's "Stop thinking"
constexpr int kDefaultLevel = 6;

// The stored level index, or -1 when the text is not one of "0".."9".
int stored_level(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos || first != last) return -1;
  const char c = text[first];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

void queue_strength_line() {
  queue_engine_command("skill " + std::to_string(engine_session().skill_percent) + " " +
                       std::to_string(engine_session().move_time_tenths));
}

void start_position_from_fen() {
  current_game().start_fen = notation::kStandardStartFen;
  current_game().position = BoardPosition{};
  notation::read_fen(current_game().start_fen, current_game().position);
}

// A thinking engine is told to stop, and its answer to that is dropped.
void stop_thinking_engine() {
  if (!engine_session().thinking) return;
  engine_session().discard_next_move = true;
  stop_thinking();
}

}  // namespace

void set_level(int16_t level) {
  for (int i = 0; i < kLevelCount; ++i) game_window().set_level_checked(i, false);
  if (level >= 0 && level < kLevelCount) game_window().set_level_checked(level, true);

  static constexpr int16_t kSkill[] = {10, 20, 30, 50, 75};
  if (level >= 0) engine_session().skill_percent = level < 5 ? kSkill[level] : 100;
  static constexpr int32_t kTenths[] = {10, 30, 50, 100};  // levels 6..9
  if (level < 6)
    engine_session().move_time_tenths = 5;
  else if (level < kLevelCount)
    engine_session().move_time_tenths = kTenths[level - 6];

  queue_strength_line();
}

void sync_engine_clock() { queue_engine_command("sync"); }

void apply_ponder_choice() {
  engine_session().ponder_enabled = game_window().ponder_checked();
  engine_session().ponder_change_pending = true;
  if (!engine_session().thinking) send_pending_ponder_choice();
}

void send_pending_ponder_choice() {
  if (!engine_session().ponder_change_pending) return;
  queue_engine_command(engine_session().ponder_enabled ? "ponder on" : "ponder off");
  engine_session().ponder_change_pending = false;
}

void new_game() {
  start_position_from_fen();
  set_game_over(false);
  current_game().shown_ply = 0;
  current_game().stored_plies = 0;
  current_game().selected_x = 0;
  current_game().selected_y = 0;
  current_game().dragged_piece = 0;
  current_game().last_move_mark_x = 0;
  clear_record();
  game_window().redraw_board();
  // A thinking engine gets no "new": the position goes before its next move.
  if (engine_session().thinking)
    stop_engine_for_new_position();
  else
    start_engine_new_game();
}

void initialize_program() {
  start_position_from_fen();
  game_window().initialize_board_view();
  current_game().user_plays_white = true;
  new_game();
}

void report_checkmate() {
  set_game_over(true);
  game_window().show_message("Checkmate!");
  show_engine_idle();
}

void move_now() {
  const bool side = current_game().position.black_to_move();
  if (core::legal_moves(current_game().position, side).count == 0) return;  // over on the board
  disable_move_commands();
  if (engine_session().setboard_pending) {
    engine_session().setboard_pending = false;
    send_position(current_game().position);
  }
  sync_engine_clock();
  queue_engine_command("go");
  show_engine_thinking();
}

void start_engine_new_game() {
  stop_thinking_engine();
  queue_engine_command("new");
  const int level = stored_level(
      platform::read_setting("Corvane Chess", "Settings", "Level", std::to_string(kDefaultLevel)));
  if (level >= 0) {
    set_level(static_cast<int16_t>(level));
  } else {
    // An unreadable stored level keeps the strength the engine had.
    queue_strength_line();
  }
}

void stop_thinking() {
  if (!engine_session().thinking || engine_session().force_sent) return;
  game_window().set_moves_entry_enabled(kStopThinkingItem, false);
  game_window().set_toolbar_button_visible(kStopThinkingImage, false);
  engine_session().force_sent = true;
  engine_session().go_queued_after_force = false;
  queue_engine_command("force");
}

void stop_engine_for_new_position() {
  stop_thinking_engine();
  engine_session().setboard_pending = true;
}

void send_position(const BoardPosition& shown) {
  const BoardPosition position = shown;  // shown may be the game's own position
  stop_thinking_engine();
  queue_engine_command(setboard_line(position));
  queue_engine_command(position.black_to_move() ? "black" : "white");
  queue_engine_command("movenumber " + std::to_string(current_game().shown_ply));
}

void disable_move_commands() {
  for (int i = 0; i <= kStopThinkingItem; ++i) game_window().set_moves_entry_enabled(i, false);
  for (int i = 0; i <= kStopThinkingImage; ++i) game_window().set_toolbar_button_visible(i, false);
}

void show_engine_thinking() {
  disable_move_commands();
  game_window().set_moves_entry_enabled(kStopThinkingItem, true);
  game_window().set_toolbar_button_visible(kStopThinkingImage, true);
  engine_session().thinking = true;
  engine_session().go_queued_after_force = true;
}

void stop_ponder_without_reply() {
  if (!engine_session().ponder_enabled) return;
  // "ponder off" ends the ponder search at once; the choice itself stays on.
  queue_engine_command("ponder off");
  queue_engine_command("ponder on");
}

void show_engine_idle() {
  engine_session().thinking = false;
  game_window().set_moves_entry_enabled(kStopThinkingItem, false);
  game_window().set_toolbar_button_visible(kStopThinkingImage, false);
  for (int i = 0; i < kStopThinkingItem; ++i) game_window().set_moves_entry_enabled(i, true);
  for (int i = 0; i < kStopThinkingImage; ++i) game_window().set_toolbar_button_visible(i, true);
  engine_session().force_sent = false;
  send_pending_ponder_choice();
}

}  // namespace corvane::game
