// SPDX-License-Identifier: GPL-3.0-or-later
// The "analyze" line: the engine searches a position given in the line, at
// full strength, for the N best moves each with a line of its own, and
// gives out those lines after every completed iteration until its depth or
// time is reached or another line comes. Nothing of the engine's game
// changes: its position, history, ply, side, game-over state and settings;
// a ponder search it interrupted goes on afterwards on the same move.
#include <limits>

#include "engine/protocol/engine_loop.h"
#include "engine/protocol/output_lines.h"
#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"

namespace corvane::engine {
namespace {

// The searcher keeps the analysis's time itself; the loop steps in only
// when it runs this much over (a busy machine may start it late).
constexpr auto kAnalysisOverrun = std::chrono::seconds(1);

// The moves of a line in SAN, each from the position the ones before it
// reach; pos is unchanged on return. A move that is not legal there ends it.
std::string san_moves(Position& pos, const std::vector<Move>& moves) {
  std::string text;
  std::deque<StateInfo> states;
  size_t made = 0;
  for (Move m : moves) {
    if (!MoveList<kLegal>(pos).contains(m)) break;
    if (made > 0) text += ' ';
    text += move_to_san(pos, m);
    pos.do_move(m, states.emplace_back());
    ++made;
  }
  while (made > 0) pos.undo_move(moves[--made]);
  return text;
}

}  // namespace

void EngineLoop::handle_analyze(const Command& command) {
  if (activity_ == Activity::kThinking) {
    emit(error_line("busy thinking"));
    return;
  }
  // The position is read as "setboard" reads it, but into a game of its own.
  EngineGame analysed;
  if (!analysed.set_fen(command.text)) {
    emit(error_line("the position to analyze cannot be read"));
    return;
  }
  if (!analysed.play_moves(command.moves)) {
    emit(error_line("a move of the position to analyze is not legal"));
    return;
  }
  if (count_legal_moves(analysed.position()) == 0) {
    emit(analysis_done_line({}));
    return;
  }

  analysis_.ponder_after = activity_ == Activity::kPondering;
  stop_search_silently();
  apply_settings();
  analysis_.game = std::move(analysed);
  analysis_.best = Move::none();
  {
    std::lock_guard lock(result_mutex_);
    analysis_.reports.clear();
  }

  const AnalysisRequest& request = command.analysis;
  SearchLimits limits;
  limits.lines = request.lines;
  // One that runs until it is stopped waits after the deepest iteration.
  limits.depth = request.depth > 0 ? request.depth : AnalysisRequest::kMaxDepth;
  limits.move_time_ms = request.time_ms;
  limits.threads = request.threads;
  limits.full_strength = true;
  limits.infinite = request.depth == 0 && request.time_ms == 0;
  // Only its depth, its time or a line ends it: not a forced move or a
  // certain mate, whose score the later iterations still give.
  limits.min_time_ms = std::numeric_limits<int>::max();
  const unsigned id = ++search_id_;
  searcher_.start(
      analysis_.game.start_fen(), analysis_.game.moves(), limits,
      [this](const SearchInfo& info) {
        // A bound from an aspiration window is no completed iteration.
        if (info.lower_bound || info.upper_bound) return;
        std::lock_guard lock(result_mutex_);
        analysis_.reports.push_back(info);
      },
      [this, id](Move best, Move reply) {
        {
          std::lock_guard lock(result_mutex_);
          result_ = SearchResult{id, best, reply};
        }
        result_arrived_.notify_one();
      });
  activity_ = Activity::kAnalysing;
  deadline_ = request.time_ms > 0
                  ? Clock::now() + std::chrono::milliseconds(request.time_ms) + kAnalysisOverrun
                  : Clock::time_point::max();
  stop_sent_ = false;
}

void EngineLoop::poll_analysis() {
  SearchResult result;
  const bool finished = take_result(result);
  // Taken after the result: every report of a finished search is in.
  give_out_analysis_lines();
  if (finished) {
    finish_analysis();
    return;
  }
  if (!stop_sent_ && Clock::now() >= deadline_) {
    searcher_.stop();
    stop_sent_ = true;
  }
}

void EngineLoop::end_analysis() {
  stop_and_await_result();
  SearchResult dropped;
  take_result(dropped);
  give_out_analysis_lines();
  finish_analysis();
}

void EngineLoop::give_out_analysis_lines() {
  std::vector<SearchInfo> reports;
  {
    std::lock_guard lock(result_mutex_);
    reports.swap(analysis_.reports);
  }
  Position& pos = analysis_.game.position();
  for (const SearchInfo& info : reports) {
    if (info.pv.empty()) continue;
    if (info.line == 1) analysis_.best = info.pv[0];
    emit(analysis_info_line(info, san_moves(pos, info.pv)));
  }
}

void EngineLoop::finish_analysis() {
  activity_ = Activity::kIdle;
  // The best move is that of the best line given out, so that the two agree.
  Position& pos = analysis_.game.position();
  const Move best = analysis_.best;
  emit(analysis_done_line(best && MoveList<kLegal>(pos).contains(best) ? move_to_san(pos, best)
                                                                       : std::string()));
  if (analysis_.ponder_after && ponder_enabled_) start_pondering(expected_);
  analysis_.ponder_after = false;
}

}  // namespace corvane::engine
