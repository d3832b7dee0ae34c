// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/engine_reactions.h"

#include <variant>

#include "core/engine_library.h"
#include "game/hint.h"
#include "game/move_commit.h"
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

void react_to_engine_output(GameControl& control, std::string_view line) {
  EngineReactions(control).handle_engine_output(line);
}

void EngineReactions::handle_engine_output(std::string_view line) {
  for (const EngineEvent& event : control_.engine().read_output(line))
    std::visit([this](const auto& happened) { react_to(happened); }, event);
}

void EngineReactions::react_to(const HintAnswer& hint) { show_hint(control_, hint); }

void EngineReactions::react_to(const HintRefused& refusal) { show_hint_refusal(control_, refusal); }

void EngineReactions::react_to(const AnalyzeComplete&) {
  // Answering a "force" whose answer is dropped, the engine may still owe
  // the move asked for after it.
  control_.engine().take_analyze_complete();
  if (!control_.engine().thinking()) control_.show_engine_idle();
}

void EngineReactions::react_to(const AnalysisLine& line) {
  if (AnalysisListener* listener = control_.analysis_listener()) listener->take_line(line);
}

void EngineReactions::react_to(const AnalysisDone& done) {
  control_.engine().take_analysis_done();
  if (AnalysisListener* listener = control_.analysis_listener()) listener->take_done(done);
}

void EngineReactions::react_to(const DrawOfferOrResignation&) { control_.stop_thinking(); }

void EngineReactions::react_to(const GameEndReport& report) {
  switch (report.kind) {
    case GameEndReport::Kind::kDrawClaimed:
      control_.end_game("Draw!");
      break;
    case GameEndReport::Kind::kStalemate:
      control_.end_game("Stalemate!");
      break;
    case GameEndReport::Kind::kWhiteMates:
    case GameEndReport::Kind::kBlackMates:
      control_.report_checkmate();
      break;
  }
}

void EngineReactions::react_to(const EngineRefusal& refusal) {
  // Its answer to what it was asked is about its own board, so it is
  // stopped and that answer dropped.
  control_.stop_thinking_engine();
  control_.engine().mark_position_stale();
  if (refusal.of_position) control_.window().show_message(kPositionRefusedMessage);
}

void EngineReactions::refuse_engine_move() {
  control_.show_engine_idle();
  control_.engine().mark_position_stale();
  control_.engine().note_move_line_dropped();
}

void EngineReactions::react_to(const EngineMoveLine& line) {
  Game& game = control_.game();
  EnginePlayer& engine = control_.engine();
  GameWindow& window = control_.window();
  if (!engine.take_move_line()) {
    // The answer to a "force" whose move is not to be played.
    if (!engine.thinking()) control_.show_engine_idle();
    return;
  }
  if (game.over) {
    control_.show_engine_idle();
    return;
  }
  MoveRec move{};
  if (line.number != game.shown_ply / 2 + 1 || line.text.empty() ||
      !find_legal_move(game.position, line.text, move)) {
    refuse_engine_move();
    return;
  }
  if (!game.has_room_for_move()) {
    refuse_engine_move();
    window.show_message(kRecordFullMessage);
    return;
  }

  const BoardPosition before = game.position;
  commit_move(control_, notation::move_to_coord(before, move));
  core::engine_library::make_move(&game.position, &move);
  // Flipped before the animation, which runs window messages: a new game or
  // a loaded game started meanwhile must keep its own side to move.
  game.position.flip_side_to_move();
  window.mark_engine_move(move, before.black_to_move());
  if (game.position.black_to_move() == game.user_plays_white) engine.stop_ponder_without_reply();

  // This line has answered any "force" sent before it. One sent during the
  // animation (a new game, a load, "Stop thinking") is still to be answered,
  // and the state stays as that left it.
  window.animate_move(before, move, true);
  window.redraw_board();
  if (!engine.stopping()) control_.show_engine_idle();
}

}  // namespace corvane::game
