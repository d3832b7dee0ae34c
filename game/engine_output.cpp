// SPDX-License-Identifier: GPL-3.0-or-later
// The program's reactions to the engine's output, as the engine player
// reads it into events: the end of a game, a draw offer or resignation, the
// answer to "force", a line or position the engine refused, and the
// engine's move.
#include <variant>

#include "core/engine_library.h"
#include "game/game_control.h"
#include "notation/checked_move.h"
#include "notation/move_text.h"

namespace corvane::game {

namespace {

// The entry of the legal-move list that the engine's move text stands for;
// false when it stands for none.
bool find_legal_move(const BoardPosition& position, std::string_view text, MoveRec& move) {
  const auto legal = notation::legal_move_of_text(position, text, notation::Ambiguity::kFirstRival);
  if (legal) move = *legal;
  return legal.has_value();
}

}  // namespace

void GameControl::handle_engine_output(std::string_view line) {
  for (const EngineEvent& event : engine_.read_output(line))
    std::visit([this](const auto& happened) { react_to(happened); }, event);
}

void GameControl::react_to(const AnalyzeComplete&) {
  // Answering a "force" whose answer is dropped, the engine may still owe
  // the move asked for after it.
  engine_.take_analyze_complete();
  if (!engine_.thinking()) show_engine_idle();
}

void GameControl::react_to(const DrawOfferOrResignation&) { stop_thinking(); }

void GameControl::react_to(const GameEndReport& report) {
  switch (report.kind) {
    case GameEndReport::Kind::kDrawClaimed:
      end_game("Draw!");
      break;
    case GameEndReport::Kind::kStalemate:
      end_game("Stalemate!");
      break;
    case GameEndReport::Kind::kWhiteMates:
    case GameEndReport::Kind::kBlackMates:
      report_checkmate();
      break;
  }
}

void GameControl::react_to(const EngineRefusal& refusal) {
  // Its answer to what it was asked is about its own board, so it is
  // stopped and that answer dropped.
  stop_thinking_engine();
  engine_.mark_position_stale();
  if (refusal.of_position) window_->show_message(kPositionRefusedMessage);
}

void GameControl::refuse_engine_move() {
  show_engine_idle();
  engine_.mark_position_stale();
  engine_.note_move_line_dropped();
}

void GameControl::react_to(const EngineMoveLine& line) {
  if (!engine_.take_move_line()) {
    // The answer to a "force" whose move is not to be played.
    if (!engine_.thinking()) show_engine_idle();
    return;
  }
  if (game_.over) {
    show_engine_idle();
    return;
  }
  MoveRec move{};
  if (line.number != game_.shown_ply / 2 + 1 || line.text.empty() ||
      !find_legal_move(game_.position, line.text, move)) {
    refuse_engine_move();
    return;
  }
  if (!game_.has_room_for_move()) {
    refuse_engine_move();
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
  if (game_.position.black_to_move() == game_.user_plays_white) engine_.stop_ponder_without_reply();

  // This line has answered any "force" sent before it. One sent during the
  // animation (a new game, a load, "Stop thinking") is still to be answered,
  // and the state stays as that left it.
  window_->animate_move(before, move, true);
  window_->redraw_board();
  if (!engine_.stopping()) show_engine_idle();
}

}  // namespace corvane::game
