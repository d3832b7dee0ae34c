// SPDX-License-Identifier: GPL-3.0-or-later
// The "hint" line: the engine searches the position for the side to move
// as a move of its own would be searched, for the level's time but at full
// strength, and answers "Hint: <san>" without playing the move. Nothing else
// changes: the side the engine plays, the game and a ponder search it
// interrupted, which goes on afterwards.
#include "engine/protocol/engine_loop.h"
#include "engine/protocol/output_lines.h"
#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"

namespace corvane::engine {

void EngineLoop::handle_hint() {
  if (activity_ == Activity::kHinting) return;  // the running search answers
  if (activity_ == Activity::kThinking) {
    emit(error_line("busy thinking"));
    return;
  }
  if (game_over_ || count_legal_moves(game_.position()) == 0) {
    emit(error_line("no move to hint"));
    return;
  }
  ponder_after_hint_ = activity_ == Activity::kPondering;
  stop_search_silently();
  // Set first: the search's settings depend on it.
  activity_ = Activity::kHinting;
  start_search(game_.moves(), false);
}

void EngineLoop::end_hint_early() {
  stop_and_await_result();
  SearchResult result;
  take_result(result);
  answer_hint(result.best);
}

void EngineLoop::answer_hint(Move best) {
  activity_ = Activity::kIdle;
  Position& pos = game_.position();
  if (best && MoveList<kLegal>(pos).contains(best))
    emit(hint_line(move_to_san(pos, best)));
  else
    emit(error_line("no move to hint"));
  if (ponder_after_hint_ && ponder_enabled_) start_pondering(expected_);
  ponder_after_hint_ = false;
}

}  // namespace corvane::engine
