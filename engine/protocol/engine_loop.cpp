// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/protocol/engine_loop.h"

#include <cstring>

#include "engine/protocol/output_lines.h"
#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"
#include "engine/search/evaluate.h"

namespace corvane::engine {
namespace {

// The input callback is called at least this often while a search runs;
// the program's own work inside it comes on top, and a busy machine hands
// the thread its processor some milliseconds late, so this stays well
// below the 10 ms that keep the window responsive.
constexpr auto kPollInterval = std::chrono::milliseconds(2);
}  // namespace

EngineLoop::EngineLoop(InputCallback input, OutputCallback output)
    : input_(input),
      output_(output),
      searcher_(Searcher::Priority::kBelowCaller, [this](const SettingShortfall& shortfall) {
        std::lock_guard lock(result_mutex_);
        shortfalls_.push_back(shortfall);
      }) {}

void EngineLoop::run() {
  for (;;) {
    // When idle the program may sleep in the callback until a window message.
    input_(activity_ == Activity::kIdle ? 1 : 0);
    while (!received_.empty()) {
      const std::string line = std::move(received_.front());
      received_.pop_front();
      handle(parse_command(line));
    }
    poll_search();
    if (activity_ != Activity::kIdle) {
      auto until = Clock::now() + kPollInterval;
      if (awaits_result() && !stop_sent_) until = std::min(until, deadline_);
      wait_for_search(until);
      poll_search();
    }
  }
}

void EngineLoop::receive(std::string_view line) { received_.emplace_back(line); }

void EngineLoop::copy_pending_line(char* buffer) const {
  std::memcpy(buffer, pending_.c_str(), pending_.size() + 1);
}

void EngineLoop::emit(std::string line) {
  pending_ = std::move(line);
  output_(static_cast<int32_t>(pending_.size()));
}

void EngineLoop::handle(const Command& command) {
  // Any other line ends a hint search first, so that every line keeps its
  // meaning; a repeated "hint" is answered by the running search.
  if (activity_ == Activity::kHinting && command.kind != CommandKind::kHint) end_hint_early();
  // Every line ends an analysis first; "stop" does nothing else.
  if (activity_ == Activity::kAnalysing) end_analysis();
  switch (command.kind) {
    case CommandKind::kNew:
      stop_search_silently();
      game_.reset();
      searcher_.new_game();
      plays_white_ = false;
      plays_black_ = true;
      game_over_ = false;
      break;
    case CommandKind::kForce:
      handle_force();
      break;
    case CommandKind::kGo:
      handle_go();
      break;
    case CommandKind::kSync:
      plays_white_ = game_.position().side_to_move() == kBlack;
      plays_black_ = !plays_white_;
      break;
    case CommandKind::kSetboard:
      stop_search_silently();
      set_board(command);
      break;
    case CommandKind::kWhite:
      handle_side(kWhite);
      break;
    case CommandKind::kBlack:
      handle_side(kBlack);
      break;
    case CommandKind::kMoveNumber:
      game_.set_ply(command.first);
      break;
    case CommandKind::kSkill:
      skill_percent_ = command.first;
      if (command.second > 0) move_time_tenths_ = command.second;
      break;
    case CommandKind::kPonder:
      ponder_enabled_ = command.first != 0;
      if (!ponder_enabled_ && activity_ == Activity::kPondering) stop_search_silently();
      break;
    case CommandKind::kThreads:
      threads_ = command.first;
      break;
    case CommandKind::kHash:
      hash_mb_ = command.first;
      break;
    case CommandKind::kPawnHash:
      pawn_hash_mb_ = command.first;
      break;
    case CommandKind::kComputer:
      break;
    case CommandKind::kHint:
      handle_hint();
      break;
    case CommandKind::kClock:
      timing_.set_clock(command.first, command.second, command.third);
      break;
    case CommandKind::kEvaluation:
      set_evaluation(command.first ? Evaluation::kNetwork : Evaluation::kHandWritten);
      break;
    case CommandKind::kMove:
      handle_move(command.text);
      break;
    case CommandKind::kAnalyze:
      handle_analyze(command);
      break;
    case CommandKind::kStop:
      break;
    case CommandKind::kUnknown:
      emit(error_line("unknown command"));
      break;
  }
  // Table sizes and threads are set between searches: now, or before the next.
  if (activity_ == Activity::kIdle) apply_settings();
}

void EngineLoop::set_board(const Command& command) {
  EngineGame next;
  if (!next.set_fen(command.text)) {
    emit(error_line("illegal position"));
    return;
  }
  // The moves make the history; the move number stays the FEN's.
  const int ply = next.ply();
  if (!next.play_moves(command.moves)) {
    emit(error_line("illegal move after the position"));
    return;
  }
  next.set_ply(ply);
  game_ = std::move(next);
  game_over_ = false;
}

void EngineLoop::handle_force() {
  plays_white_ = plays_black_ = false;
  if (activity_ != Activity::kThinking) {
    stop_search_silently();
    emit(std::string(kAnalyzeComplete));
    return;
  }
  stop_and_await_result();
  activity_ = Activity::kIdle;
  SearchResult result;
  if (take_result(result) && result.best)
    play_engine_move(result.best, result.ponder, false);
  else
    emit(std::string(kAnalyzeComplete));
}

void EngineLoop::handle_go() {
  if (activity_ == Activity::kThinking) return;  // the running search answers
  stop_search_silently();
  plays_white_ = game_.position().side_to_move() == kWhite;
  plays_black_ = !plays_white_;
  if (game_over_ || count_legal_moves(game_.position()) == 0) {
    emit(std::string(kAnalyzeComplete));
    return;
  }
  start_thinking();
}

void EngineLoop::handle_side(Color to_move) {
  if (activity_ == Activity::kThinking) {
    emit(error_line("busy thinking"));
    return;
  }
  stop_search_silently();
  if (!game_.set_side_to_move(to_move)) {
    emit(error_line("illegal position"));
    return;
  }
  plays_white_ = to_move == kBlack;
  plays_black_ = to_move == kWhite;
}

void EngineLoop::handle_move(const std::string& text) {
  const Move move = move_from_san(game_.position(), text);
  if (!move || game_over_ || activity_ == Activity::kThinking) {
    emit(illegal_move_line(text));
    return;
  }
  const bool hit = activity_ == Activity::kPondering && move == expected_;
  if (!hit) stop_search_silently();
  game_.play(move);
  const Color to_move = game_.position().side_to_move();
  const bool engine_to_move = to_move == kWhite ? plays_white_ : plays_black_;
  if (const GameEnd end = game_.end(); end != GameEnd::kNone) {
    stop_search_silently();
    report_end(end);
    return;
  }
  if (hit && engine_to_move) {
    // The ponder search goes on as the real one, timed as an own search;
    // on a clock the time pondered counts as its own.
    const SearchLimits timing = timing_.take(100 * move_time_tenths_);
    searcher_.ponderhit(timing);
    activity_ = Activity::kThinking;
    deadline_ = Clock::now() + MoveTiming::backstop(timing, to_move);
    stop_sent_ = false;
    return;
  }
  stop_search_silently();
  if (engine_to_move) start_thinking();
}

void EngineLoop::start_thinking() {
  start_search(game_.moves(), false);
  activity_ = Activity::kThinking;
}

void EngineLoop::start_pondering(Move expected) {
  std::vector<Move> moves = game_.moves();
  moves.push_back(expected);
  start_search(std::move(moves), true);
  activity_ = Activity::kPondering;
  expected_ = expected;
}

void EngineLoop::apply_settings() {
  const bool tables_change = threads_ != applied_threads_ || hash_mb_ != applied_hash_mb_ ||
                             pawn_hash_mb_ != applied_pawn_hash_mb_;
  if (threads_ != applied_threads_) searcher_.set_threads(applied_threads_ = threads_);
  if (hash_mb_ != applied_hash_mb_) searcher_.set_hash_mb(applied_hash_mb_ = hash_mb_);
  if (pawn_hash_mb_ != applied_pawn_hash_mb_)
    searcher_.set_pawn_hash_mb(applied_pawn_hash_mb_ = pawn_hash_mb_);
  if (tables_change) await_settings();
  // The level's weakening is for the engine's own moves, not for its advice.
  const int skill = activity_ == Activity::kHinting ? kHintSkill : skill_percent_;
  if (skill != applied_skill_) searcher_.set_skill(applied_skill_ = skill);
}

void EngineLoop::await_settings() {
  // A table of many GiB takes a moment to set up; lines that come in
  // meanwhile wait in received_.
  while (!searcher_.wait_for_settings(kPollInterval)) input_(0);
  std::vector<SettingShortfall> shortfalls;
  {
    std::lock_guard lock(result_mutex_);
    shortfalls.swap(shortfalls_);
  }
  for (const SettingShortfall& shortfall : shortfalls)
    emit(error_line(shortfall_reason(shortfall)));
}

void EngineLoop::start_search(std::vector<Move> moves, bool ponder) {
  apply_settings();
  // Only a search for the engine's own move is timed by a clock told.
  const int move_time_ms = 100 * move_time_tenths_;
  SearchLimits limits = ponder || activity_ == Activity::kHinting
                            ? MoveTiming::by_move_time(move_time_ms)
                            : timing_.take(move_time_ms);
  limits.ponder = ponder;
  const unsigned id = ++search_id_;
  searcher_.start(
      game_.start_fen(), moves, limits, [](const SearchInfo&) {},
      [this, id](Move best, Move reply) {
        {
          std::lock_guard lock(result_mutex_);
          result_ = SearchResult{id, best, reply};
        }
        result_arrived_.notify_one();
      });
  deadline_ = Clock::now() + MoveTiming::backstop(limits, game_.position().side_to_move());
  stop_sent_ = false;
}

void EngineLoop::stop_and_await_result() {
  searcher_.stop();
  // Stopping takes a moment on a busy machine; the window keeps being
  // served meanwhile. Lines that come in now wait in received_.
  for (;;) {
    {
      std::unique_lock lock(result_mutex_);
      if (result_arrived_.wait_for(lock, kPollInterval,
                                   [this] { return result_.search_id == search_id_; }))
        break;
    }
    input_(0);
  }
  // The search thread still joins its helpers; the searcher lets the next
  // start wait for that, not this thread.
}

void EngineLoop::stop_search_silently() {
  if (activity_ == Activity::kIdle) return;
  stop_and_await_result();
  SearchResult dropped;
  take_result(dropped);
  activity_ = Activity::kIdle;
}

bool EngineLoop::take_result(SearchResult& result) {
  std::lock_guard lock(result_mutex_);
  if (result_.search_id != search_id_) return false;
  result = result_;
  result_ = SearchResult{};
  return true;
}

void EngineLoop::wait_for_search(Clock::time_point until) {
  std::unique_lock lock(result_mutex_);
  // A ponder search that has finished early waits for the reply, so only a
  // real search's result ends the wait.
  result_arrived_.wait_until(lock, until,
                             [this] { return awaits_result() && result_.search_id == search_id_; });
}

void EngineLoop::poll_search() {
  if (activity_ == Activity::kAnalysing) return poll_analysis();
  if (!awaits_result()) return;  // a finished ponder waits for the reply
  SearchResult result;
  if (take_result(result)) {
    if (activity_ == Activity::kHinting) {
      answer_hint(result.best);
      return;
    }
    activity_ = Activity::kIdle;
    if (result.best)
      play_engine_move(result.best, result.ponder, true);
    else
      emit(std::string(kAnalyzeComplete));
    return;
  }
  if (!stop_sent_ && Clock::now() >= deadline_) {
    searcher_.stop();
    stop_sent_ = true;
  }
}

void EngineLoop::play_engine_move(Move best, Move ponder, bool may_ponder) {
  Position& pos = game_.position();
  if (!MoveList<kLegal>(pos).contains(best)) {
    emit(std::string(kAnalyzeComplete));
    return;
  }
  const Color mover = pos.side_to_move();
  const std::string line = move_line(mover, game_.ply(), move_to_san(pos, best));
  game_.play(best);
  emit(line);
  if (const GameEnd end = game_.end(); end != GameEnd::kNone) {
    report_end(end);
    return;
  }
  const bool still_playing = mover == kWhite ? plays_white_ : plays_black_;
  // A principal variation cut short by the table names no reply; the table
  // itself usually does.
  if (!ponder) ponder = searcher_.hash_move(game_.position());
  if (may_ponder && ponder_enabled_ && still_playing && ponder &&
      MoveList<kLegal>(game_.position()).contains(ponder) &&
      game_.end_after(ponder) == GameEnd::kNone)
    start_pondering(ponder);
}

void EngineLoop::report_end(GameEnd end) {
  game_over_ = true;
  emit(game_end_line(end));
}

}  // namespace corvane::engine
