// SPDX-License-Identifier: GPL-3.0-or-later
// The program's reactions to the engine's output: the end of a game, a draw
// offer or resignation, the answer to "force", a line or position the
// engine refused, and the engine's move.
#include "core/engine_library.h"
#include "core/leading_number.h"
#include "core/rules.h"
#include "game/game_control.h"
#include "notation/checked_move.h"
#include "notation/move_text.h"

namespace corvane::game {

namespace {

bool contains(std::string_view line, std::string_view phrase) {
  return line.find(phrase) != std::string_view::npos;
}

// The word before the line's last blank: the engine ends its move line with
// the move, one blank and at most one more character.
std::string_view move_text_of(std::string_view line) {
  if (line.size() < 3) return {};
  const size_t end = line.rfind(' ');
  const size_t before = line.rfind(' ', line.size() - 3);
  if (end == std::string_view::npos || before == std::string_view::npos || end <= before) return {};
  return line.substr(before + 1, end - before - 1);
}

// The entry of the legal-move list that the engine's move text stands for;
// false when it stands for none.
bool find_legal_move(const BoardPosition& position, std::string_view text, MoveRec& move) {
  const auto legal = notation::legal_move_of_text(position, text, notation::Ambiguity::kFirstRival);
  if (legal) move = *legal;
  return legal.has_value();
}

}  // namespace

void GameControl::end_discarded_answer() {
  engine_.discard_next_move = false;
  if (engine_.go_queued_after_force)
    engine_.force_sent = false;  // the engine still owes the move asked for since
  else
    show_engine_idle();
}

void GameControl::refuse_engine_move() {
  show_engine_idle();
  engine_.setboard_pending = true;
}

void GameControl::play_engine_move(std::string_view line) {
  const size_t close = line.find("): ");
  const size_t open = line.rfind('(', close);

  if (engine_.discard_next_move) {
    end_discarded_answer();
    engine_.move_line_dropped = true;
    return;
  }
  if (game_.over) {
    show_engine_idle();
    return;
  }
  const bool number_due =
      open != std::string_view::npos &&
      core::leading_number(line.substr(open + 1, close - open - 1)) == game_.shown_ply / 2 + 1;
  const std::string_view text = number_due ? move_text_of(line) : std::string_view{};
  MoveRec move{};
  if (text.empty() || !find_legal_move(game_.position, text, move)) {
    refuse_engine_move();
    engine_.move_line_dropped = true;
    return;
  }
  if (!game_.has_room_for_move()) {
    refuse_engine_move();
    engine_.move_line_dropped = true;
    window_->show_message(kRecordFullMessage);
    return;
  }

  const BoardPosition before = game_.position;
  commit_move(notation::move_to_coord(before, move));
  core::engine_library::make_move(&game_.position, &move);
  // Flipped before the animation, which runs window messages: a new game or
  // a loaded game started meanwhile must keep its own side to move.
  game_.position.flip_side_to_move();
  window_->mark_engine_move(move, before.black_to_move());
  if (game_.position.black_to_move() == game_.user_plays_white) stop_ponder_without_reply();

  // This line answers any "force" sent before it. One sent during the
  // animation (a new game, a load, "Stop thinking") is still to be answered,
  // and the state stays as that left it.
  engine_.force_sent = false;
  window_->animate_move(before, move, true);
  window_->redraw_board();
  if (!engine_.force_sent) show_engine_idle();
}

void GameControl::take_refusal(std::string_view line) {
  const bool position_refused = line.starts_with("Error: ") && engine_.position_line_delivered;
  if (!line.starts_with("Illegal move: ") && !position_refused) return;
  // The engine's board is not the one shown. Its answer to what it was
  // asked is about its own board, so it is stopped and that answer
  // dropped; it is told the position before it plays again.
  stop_thinking_engine();
  engine_.setboard_pending = true;
  if (position_refused) window_->show_message(kPositionRefusedMessage);
}

void GameControl::report_game_end(std::string_view line) {
  if (contains(line, "claim a draw")) end_game("Draw!");
  if (contains(line, "stalemate")) end_game("Stalemate!");
  if (contains(line, "White mates")) report_checkmate();
  if (contains(line, "Black mates")) report_checkmate();
}

void GameControl::handle_engine_output(std::string_view line) {
  // After a dropped move line, and while the answer to a "force" is being
  // discarded, the engine speaks of the game it played on, not the one on
  // the board.
  const bool about_another_game = engine_.move_line_dropped || engine_.discard_next_move;
  engine_.move_line_dropped = false;
  if (take_hint_answer(line)) return;
  if (contains(line, "analyze complete")) {
    // Answering a "force" whose answer is dropped, the engine may still owe
    // the move asked for after it.
    if (engine_.discard_next_move)
      end_discarded_answer();
    else
      show_engine_idle();
  }
  if (contains(line, "I offer a draw") || contains(line, "resigns}")) stop_thinking();
  if (!about_another_game) report_game_end(line);
  if (!about_another_game) take_refusal(line);

  if ((contains(line, "White(") || contains(line, "Black(")) && contains(line, "): "))
    play_engine_move(line);
}

}  // namespace corvane::game
