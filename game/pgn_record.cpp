// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pgn_record.h"

#include <ctime>

#include "core/rules.h"
#include "game/game_control.h"
#include "game/navigation.h"
#include "game/recorded_move.h"
#include "notation/checked_move.h"
#include "notation/fen_check.h"
#include "notation/move_text.h"
#include "notation/position_text.h"

namespace corvane::game {
namespace {

constexpr std::string_view kRecordMissingMove = "-";

// The record's result tokens in PGN's four.
std::string pgn_result_of_token(std::string_view token) {
  if (token == "1-0" || token == "0-1" || token == "*") return std::string(token);
  if (token == "1/2-1/2" || token == "1/2" || token == kDrawToken) return "1/2-1/2";
  return "*";
}

// The start of the record's replay: the game's start position text, with Black to move when
// the record's first White cell is the missing move.
notation::CheckedFen record_start(const Game& game) {
  auto checked = notation::check_fen(game.start_fen);
  notation::CheckedFen start;
  if (auto* fen = std::get_if<notation::CheckedFen>(&checked)) {
    start = std::move(*fen);
  } else {
    notation::read_fen(game.start_fen,
                       start.position);  // the replay reads it leniently too
  }
  start.position.set_black_to_move(game.half_move_text(1) == kRecordMissingMove);
  start.fen =
      notation::fen_with_counters(start.position, start.halfmove_clock, start.fullmove_number);
  return start;
}

// What the position says of a game that has ended there, or "*".
std::string result_on_board(const Game& game, const BoardPosition& position, bool at_record_end) {
  const bool black = position.black_to_move();
  if (core::legal_moves(position, black).count == 0) {
    if (!core::king_in_check(position, black)) return "1/2-1/2";
    return black ? "1-0" : "0-1";
  }
  // The flag is set by a mate, a stalemate or a draw the engine claimed.
  return at_record_end && game.over ? "1/2-1/2" : "*";
}

// The record replayed from its start to the shown position, half-move by
// half-move as the board replays it.
struct ShownGame {
  notation::CheckedFen start;
  std::vector<std::string> moves;  // SAN with signs
  BoardPosition position{};        // after them
  int halfmove_clock = 0;
  std::string result_token;  // a result token that ended the replay, if one did
  // Every shown half-move is among the moves, the result or White's
  // missing first move: nothing the board passes over without a move.
  bool complete = true;
};

ShownGame replay_shown_game(const Game& game) {
  ShownGame shown;
  shown.start = record_start(game);
  shown.position = shown.start.position;
  shown.halfmove_clock = shown.start.halfmove_clock;
  const int first = game.half_move_text(1) == kRecordMissingMove ? 2 : 1;
  for (int ply = first; ply <= game.shown_ply; ++ply) {
    const std::string cell = game.half_move_text(ply);
    const RecordedMove recorded = read_recorded_move(shown.position, cell);
    if (recorded.kind == RecordedKind::kResult) {
      shown.result_token = cell;
      shown.complete = ply == game.shown_ply;
      break;
    }
    if (recorded.kind == RecordedKind::kPass) {
      shown.complete = false;
      shown.position.flip_side_to_move();
      continue;
    }
    const MoveRec& move = recorded.move;
    const bool resets_clock =
        notation::is_piece_kind(shown.position.at(move.fromX, move.fromY), 1) ||
        shown.position.at(move.toX, move.toY) != kEmpty || move.epX != 0;
    shown.halfmove_clock = resets_clock ? 0 : shown.halfmove_clock + 1;
    shown.moves.push_back(notation::record_san(shown.position, move));
    notation::play_move(shown.position, move);
  }
  return shown;
}

// True when the game's start position has Black to move.
bool black_began(const notation::PgnGame& game) {
  const auto checked = notation::check_fen(game.start_fen);
  const auto* start = std::get_if<notation::CheckedFen>(&checked);
  return start && start->position.black_to_move();
}

}  // namespace

std::string pgn_date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y.%m.%d", &local);
  return date;
}

std::optional<notation::PgnGame> pgn_game_of_record(const Game& record, std::string_view date) {
  const ShownGame shown = replay_shown_game(record);
  if (!shown.complete) return std::nullopt;
  notation::PgnGame game;
  const bool user_white = record.user_plays_white;
  if (!record.pgn_tags.empty())
    game.tags = record.pgn_tags;
  else
    game.tags = {{"Event", std::string(kPgnEventName)},
                 {"Site", "?"},
                 {"Date", std::string(date)},
                 {"Round", "-"},
                 {"White", std::string(user_white ? kPgnUserName : kPgnEngineName)},
                 {"Black", std::string(user_white ? kPgnEngineName : kPgnUserName)}};

  game.start_fen = shown.start.fen;
  game.moves = shown.moves;
  if (!record.pgn_annotations.empty()) {
    game.annotations = record.pgn_annotations;
    game.annotations.resize(game.moves.size());
  }
  game.start_eval = record.pgn_start_eval;
  const int next = record.shown_ply + 1;
  if (!shown.result_token.empty())
    game.result = pgn_result_of_token(shown.result_token);
  else if (next == record.stored_plies && is_result_token(record.half_move_text(next)))
    game.result = pgn_result_of_token(record.half_move_text(next));
  else
    game.result = result_on_board(record, shown.position, record.shown_ply == record.stored_plies);
  return game;
}

std::string shown_position_fen(const Game& game) {
  const ShownGame shown = replay_shown_game(game);
  const bool black_began = shown.start.position.black_to_move();
  const int black_moves = static_cast<int>(shown.moves.size() + (black_began ? 1 : 0)) / 2;
  return notation::fen_with_counters(shown.position, shown.halfmove_clock,
                                     shown.start.fullmove_number + black_moves);
}

bool white_to_move_after(const notation::PgnGame& game) {
  return black_began(game) == (game.moves.size() % 2 == 1);
}

RecordRows record_rows_of(const notation::PgnGame& game) {
  std::vector<std::string> cells;
  if (black_began(game)) cells.emplace_back(kRecordMissingMove);
  cells.insert(cells.end(), game.moves.begin(), game.moves.end());
  if (game.result != "*") cells.push_back(game.result);

  RecordRows record;
  for (size_t i = 0; i < cells.size(); ++i) {
    const size_t row = i / 2 + 1;
    if (i % 2 == 0)
      record.rows.push_back({std::to_string(row) + ".", cells[i], ""});
    else
      record.rows[row][2] = cells[i];
  }
  record.ply_count = static_cast<int>(cells.size());
  return record;
}

bool user_side_named(const notation::PgnGame& game, bool user_plays_white) {
  if (notation::tag_value(game, "White") == kPgnUserName) return true;
  if (notation::tag_value(game, "Black") == kPgnUserName) return false;
  return user_plays_white;
}

void show_pgn_game(GameControl& control, const notation::PgnGame& game, bool user_plays_white) {
  const RecordRows record = record_rows_of(game);
  Game& shown = control.game();
  control.show_user_side(user_plays_white);
  shown.clear_record();
  control.new_game();
  shown.start_fen = game.start_fen;
  shown.pgn_tags = game.tags;
  shown.pgn_annotations = game.annotations;
  shown.pgn_start_eval = game.start_eval;
  for (int row = 1; row < static_cast<int>(record.rows.size()); ++row) {
    shown.set_record_row_label(row, record.rows[row][0]);
    shown.set_record_cell(row, 1, record.rows[row][1]);
    shown.set_record_cell(row, 2, record.rows[row][2]);
  }
  shown.stored_plies = record.ply_count;
  // The board shows the last move; a closing result is not stepped onto.
  const bool closed = game.result != "*";
  shown.shown_ply = record.ply_count - (closed ? 1 : 0);
  shown.position = replay_to_ply(control, shown.shown_ply, true, false);
  control.window().redraw_board();
  control.report_end_on_board();
}

}  // namespace corvane::game
