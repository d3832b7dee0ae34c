// SPDX-License-Identifier: GPL-3.0-or-later
// The game itself: the position shown on the board, the ply counters, the
// game record, the user's side and the promotion piece.
//
// The record holds the move texts, one row per full move (label, White's
// move, Black's move; row 0 unused). Half-move i (from 1) lives in row
// (i + 1) / 2, column 1 when i is odd and column 2 when it is even. A cell
// holds SAN with a possible "+" or "#", "-" in row 1 for a game whose first
// recorded move is Black's, or a result token as the last entry of a loaded
// game. Reading outside the table gives "".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records.h"
#include "notation/move_row.h"
#include "notation/pgn_game.h"
#include "notation/position_text.h"

namespace corvane::game {

// The most half-moves the record holds, a result token and White's missing
// first move included; a longer game is refused.
inline constexpr int kMaxRecordPlies = 32767;
inline constexpr const char* kRecordFullMessage =
    "The game record is full: no more moves can be played in this game.";

// Whether a record of that many half-moves fits; a game to be loaded or
// pasted that does not is refused.
constexpr bool fits_in_record(std::size_t plies) {
  return plies <= static_cast<std::size_t>(kMaxRecordPlies);
}

// The check or mate sign a recorded move text ends with.
enum class CheckSign { kNone, kCheck, kMate };
CheckSign check_sign_of(std::string_view move_text);

struct Game {
  BoardPosition position{};           // shown and played on; black_to_move() is the side to move
  BoardPosition previous_position{};  // before the last move applied by a user move or step
  MoveRec last_replayed_move{};       // last move applied by the replay
  std::string start_fen = std::string(notation::kStandardStartFen);

  int shown_ply = 0;     // half-moves applied to reach position
  int stored_plies = 0;  // half-moves stored in the record
  bool user_plays_white = true;

  // The game record, rows 0..N; row 0 is never used.
  std::vector<notation::MoveRow> record = std::vector<notation::MoveRow>(1);
  // Mate, stalemate or a claimed draw: engine moves are not played and the
  // user's moves do not flip the side to move.
  bool over = false;
  // The sign of the last move the status line names, that of the position
  // shown: the board marks the king of the side to move, and after a mate
  // it takes no moves.
  CheckSign shown_sign = CheckSign::kNone;
  uint8_t promotion_piece = 5;  // piece kind a pawn promotes to
  // The tags of a game loaded or pasted as PGN, written again when it is
  // saved or copied; empty for a game begun here (set_standard_start).
  std::vector<std::pair<std::string, std::string>> pgn_tags;
  // The annotations of the record's moves, from the first (one a move, or
  // none), and the start position's evaluation: those a PGN game came with
  // or a review wrote, written again when the game is saved or copied as
  // PGN; none for a game begun here.
  std::vector<notation::PgnMoveAnnotation> pgn_annotations;
  std::optional<notation::PgnEval> pgn_start_eval;

  // Whether a move can be played from the position shown without the
  // record growing beyond kMaxRecordPlies.
  bool has_room_for_move() const { return shown_ply < kMaxRecordPlies; }

  // The standard start position text, and its position on the board.
  void set_standard_start();

  // Grows the table to rows 0..row (keeping every cell) and sets that row's label.
  void set_record_row_label(int row, const std::string& label);
  // Shrinks the table to row 0 only, all cells empty.
  void clear_record();
  // The cell, or "" outside the table.
  std::string record_cell(int row, int column) const;
  // Sets column 1 or 2 of an existing row; anything else is ignored.
  void set_record_cell(int row, int column, const std::string& text);
  // Keeps rows 0..row_count - 1 (row 0 always stays).
  void truncate_record(int row_count);
  // The cell of half-move i (for i = 0 this reads Black's cell of row 1).
  std::string half_move_text(int ply) const;

  // --- Moves played ------------------------------------------------------------
  // "#" when the move (coordinate text, as move_to_coord writes it) made in
  // position mates, "+" when it checks, else "" (also for a text holding
  // "#" or a result token, without asking the library).
  std::string move_check_sign(const std::string& text) const;
  // Records the move given as coordinate text made in position by its side
  // to move, and advances the shown half-move. From an earlier position,
  // the move recorded next only advances the shown half-move and keeps the
  // rest of the record; any other move cuts the record after the shown
  // position and becomes its last entry. Returns the move as the record
  // writes it, SAN with its sign. The caller applies the move to the
  // position afterwards.
  std::string record_move(const std::string& text);

  // --- Steps through the record ------------------------------------------------
  // The position after target_ply half-moves, the cell of the last
  // half-move read ("" for none) and the last move applied.
  struct Replay {
    BoardPosition position{};
    std::string last_cell;
    MoveRec move{};
  };
  // A full replay starts from the start position text with White to move;
  // a step-only replay applies just the half-move target_ply to position
  // (one step forward). A cell that cannot be read still flips the side,
  // as does "-" for White's missing first move; a result token changes
  // nothing.
  Replay replay(int target_ply, bool step_only) const;
  // The first half-move a step shows: 1 when the record begins with
  // Black's move, else 0.
  int first_shown_ply() const;
  // The record's last half-move that is a position to show: a result token
  // closing the record is not, unless it is the "-" of White's missing
  // first move, after which the start position stands with Black to move.
  int last_shown_ply() const;
};

}  // namespace corvane::game
