// The game and the engine session of the run: the position shown on the
// board, the ply counters, the game record and the marks on the board; and
// the engine command state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "notation/move_row.h"
#include "notation/position_text.h"

namespace corvane::game {

struct Game {
  BoardPosition position{};           // shown and played on; black_to_move() is the side to move
  BoardPosition previous_position{};  // before the last move applied by a user move or step
  MoveRec last_replayed_move{};       // last move applied by the replay
  std::string start_fen = std::string(notation::kStandardStartFen);

  int16_t shown_ply = 0;     // half-moves applied to reach position
  int16_t stored_plies = 0;  // half-moves stored in the record
  bool user_plays_white = true;

  // The game record, rows 0..N; row 0 is never used.
  std::vector<notation::MoveRow> record = std::vector<notation::MoveRow>(1);
  bool over = false;  // mate, stalemate or a claimed draw

  // Marks on the board.
  uint8_t last_move_mark_x = 0, last_move_mark_y = 0;  // last_move_mark_x = 0: no mark
  int16_t selected_x = 0, selected_y = 0;              // selected square; selected_x = 0: none
  uint8_t dragged_piece = 0;                           // piece being dragged; 0: none
  uint8_t promotion_piece = 5;                         // piece kind a pawn promotes to
};

struct EngineSession {
  std::string command_queue;   // queued lines, each ended by a line feed
  bool library_found = false;  // set at start-up once the library has been probed
  bool thinking = false;
  bool discard_next_move = false;
  bool force_sent = false;
  bool setboard_pending = false;
  // A "go" or the user's move was queued after the last "force": the
  // engine's answer to that "force" is then followed by a move line.
  bool go_queued_after_force = false;
  int16_t thread_count = 1;
  int16_t skill_percent = 100;
  int32_t move_time_tenths = 10;
  bool ponder_enabled = false;
  bool ponder_change_pending = false;
  // A "hint" was queued for this position and its answer is still to come.
  std::optional<BoardPosition> hint_asked_for;
};

// The one game and the one engine session of the run. Tests start afresh
// with `current_game() = Game{}` and `engine_session() = EngineSession{}`.
Game& current_game();
EngineSession& engine_session();

}  // namespace corvane::game
