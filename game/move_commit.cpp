#include "game/move_commit.h"

#include "game/game_record.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "notation/checked_move.h"
#include "notation/move_text.h"

namespace corvane::game {

std::string move_check_sign(const std::string& text) {
  return notation::check_sign(current_game().position, text);
}

void commit_move(const std::string& text) {
  const int p = current_game().shown_ply;
  const BoardPosition& before = current_game().position;
  const bool mover = before.black_to_move();
  const std::string suffix = move_check_sign(text);

  if (p < current_game().stored_plies) {
    // The move recorded next: follow the record and keep the rest of it.
    const MoveRec played = notation::parse_coord_move(before, text);
    const MoveRec recorded = notation::parse_move_text(before, half_move_text(p + 1), mover);
    if (same_move(played, recorded)) {
      current_game().shown_ply = static_cast<int16_t>(p + 1);
      game_window().show_last_move(notation::coord_to_san(before, text, mover) + suffix);
      return;
    }
    // Any other move: the record ends with the row of half-move p (row 0
    // when p is 0). When p is odd, the Black cell of that row still holds
    // the old move and is overwritten below.
    truncate_record((p + 1) / 2 + 1);
  }

  const std::string recordText = notation::coord_to_san(before, text, mover) + suffix;
  const int row = p / 2 + 1;
  // A White move opens its row; so does a Black move whose row is missing.
  if (p % 2 == 0 || static_cast<size_t>(row) >= current_game().record.size())
    set_record_row_label(row, std::to_string(row) + ".");
  set_record_cell(row, p % 2 == 0 ? 1 : 2, recordText);
  current_game().shown_ply = static_cast<int16_t>(p + 1);
  current_game().stored_plies = current_game().shown_ply;
  // After the counters, so that the turn markers show the side now to move.
  game_window().show_last_move(recordText);
}

}  // namespace corvane::game
