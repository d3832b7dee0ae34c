#include "engine/protocol/engine_loop.h"

#include <cstring>

#include "engine/protocol/output_lines.h"
#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"

namespace corvane::engine {
namespace {

// The input callback is called at least this often while a search runs;
// the program's own work inside it comes on top, so this stays well below
// the 10 ms that keep the window responsive.
constexpr auto kPollInterval = std::chrono::milliseconds(4);

}  // namespace

EngineLoop::EngineLoop(InputCallback input, OutputCallback output)
    : input_(input), output_(output) {}

void EngineLoop::Run() {
  for (;;) {
    // When idle the program may sleep in the callback until a window message.
    input_(activity_ == Activity::kIdle ? 1 : 0);
    while (!received_.empty()) {
      const std::string line = std::move(received_.front());
      received_.pop_front();
      Handle(ParseCommand(line));
    }
    PollSearch();
    if (activity_ != Activity::kIdle) {
      auto until = Clock::now() + kPollInterval;
      if (activity_ == Activity::kThinking && !stopSent_) until = std::min(until, deadline_);
      WaitForSearch(until);
      PollSearch();
    }
  }
}

void EngineLoop::Receive(std::string_view line) { received_.emplace_back(line); }

void EngineLoop::CopyPendingLine(char* buffer) const {
  std::memcpy(buffer, pending_.c_str(), pending_.size() + 1);
}

void EngineLoop::Emit(std::string line) {
  pending_ = std::move(line);
  output_(static_cast<int32_t>(pending_.size()));
}

void EngineLoop::Handle(const Command& command) {
  switch (command.kind) {
    case CommandKind::kNew:
      StopSearchSilently();
      game_.reset();
      searcher_.newGame();
      playsWhite_ = false;
      playsBlack_ = true;
      gameOver_ = false;
      break;
    case CommandKind::kForce:
      HandleForce();
      break;
    case CommandKind::kGo:
      HandleGo();
      break;
    case CommandKind::kSync:
      playsWhite_ = game_.position().side_to_move() == kBlack;
      playsBlack_ = !playsWhite_;
      break;
    case CommandKind::kSetboard:
      StopSearchSilently();
      if (game_.set_fen(command.text))
        gameOver_ = false;
      else
        Emit(ErrorLine("illegal position"));
      break;
    case CommandKind::kWhite:
      HandleSide(kWhite);
      break;
    case CommandKind::kBlack:
      HandleSide(kBlack);
      break;
    case CommandKind::kMoveNumber:
      game_.set_ply(command.first);
      break;
    case CommandKind::kSkill:
      skillPercent_ = command.first;
      if (command.second > 0) moveTimeTenths_ = command.second;
      break;
    case CommandKind::kPonder:
      ponderEnabled_ = command.first != 0;
      if (!ponderEnabled_ && activity_ == Activity::kPondering) StopSearchSilently();
      break;
    case CommandKind::kThreads:
      threads_ = command.first;
      break;
    case CommandKind::kHash:
      hashMb_ = command.first;
      break;
    case CommandKind::kPawnHash:
      pawnHashMb_ = command.first;
      break;
    case CommandKind::kComputer:
      break;
    case CommandKind::kMove:
      HandleMove(command.text);
      break;
    case CommandKind::kUnknown:
      Emit(ErrorLine("unknown command"));
      break;
  }
  // Table sizes and threads are set between searches: now, or before the next.
  if (activity_ == Activity::kIdle) ApplySettings();
}

void EngineLoop::HandleForce() {
  playsWhite_ = playsBlack_ = false;
  if (activity_ != Activity::kThinking) {
    StopSearchSilently();
    Emit(std::string(kAnalyzeComplete));
    return;
  }
  StopAndAwaitResult();
  activity_ = Activity::kIdle;
  SearchResult result;
  if (TakeResult(result) && result.best)
    PlayEngineMove(result.best, result.ponder, false);
  else
    Emit(std::string(kAnalyzeComplete));
}

void EngineLoop::HandleGo() {
  if (activity_ == Activity::kThinking) return;  // the running search answers
  StopSearchSilently();
  playsWhite_ = game_.position().side_to_move() == kWhite;
  playsBlack_ = !playsWhite_;
  if (gameOver_ || count_legal_moves(game_.position()) == 0) {
    Emit(std::string(kAnalyzeComplete));
    return;
  }
  StartThinking();
}

void EngineLoop::HandleSide(Color toMove) {
  if (activity_ == Activity::kThinking) {
    Emit(ErrorLine("busy thinking"));
    return;
  }
  StopSearchSilently();
  if (!game_.set_side_to_move(toMove)) {
    Emit(ErrorLine("illegal position"));
    return;
  }
  playsWhite_ = toMove == kBlack;
  playsBlack_ = toMove == kWhite;
}

void EngineLoop::HandleMove(const std::string& text) {
  const Move move = move_from_san(game_.position(), text);
  if (!move || gameOver_ || activity_ == Activity::kThinking) {
    Emit(IllegalMoveLine(text));
    return;
  }
  const bool hit = activity_ == Activity::kPondering && move == expected_;
  if (!hit) StopSearchSilently();
  game_.play(move);
  const Color toMove = game_.position().side_to_move();
  const bool engineToMove = toMove == kWhite ? playsWhite_ : playsBlack_;
  if (const GameEnd end = game_.end(); end != GameEnd::kNone) {
    StopSearchSilently();
    ReportEnd(end);
    return;
  }
  if (hit && engineToMove) {
    // The ponder search goes on as the real one; its time starts now.
    searcher_.ponderhit();
    activity_ = Activity::kThinking;
    deadline_ = Clock::now() + std::chrono::milliseconds(100 * moveTimeTenths_);
    stopSent_ = false;
    return;
  }
  StopSearchSilently();
  if (engineToMove) StartThinking();
}

void EngineLoop::StartThinking() {
  StartSearch(game_.moves(), false);
  activity_ = Activity::kThinking;
}

void EngineLoop::StartPondering(Move expected) {
  std::vector<Move> moves = game_.moves();
  moves.push_back(expected);
  StartSearch(std::move(moves), true);
  activity_ = Activity::kPondering;
  expected_ = expected;
}

void EngineLoop::ApplySettings() {
  if (threads_ != appliedThreads_) searcher_.setThreads(appliedThreads_ = threads_);
  if (hashMb_ != appliedHashMb_) searcher_.setHashMb(appliedHashMb_ = hashMb_);
  if (pawnHashMb_ != appliedPawnHashMb_) searcher_.setPawnHashMb(appliedPawnHashMb_ = pawnHashMb_);
  if (skillPercent_ != appliedSkill_) searcher_.setSkill(appliedSkill_ = skillPercent_);
}

void EngineLoop::StartSearch(std::vector<Move> moves, bool ponder) {
  ApplySettings();
  SearchLimits limits;
  limits.moveTimeMs = 100 * moveTimeTenths_;
  limits.ponder = ponder;
  const unsigned id = ++searchId_;
  searcher_.start(
      game_.start_fen(), moves, limits, [](const SearchInfo&) {},
      [this, id](Move best, Move reply) {
        {
          std::lock_guard lock(resultMutex_);
          result_ = SearchResult{id, best, reply};
        }
        resultArrived_.notify_one();
      });
  deadline_ = Clock::now() + std::chrono::milliseconds(limits.moveTimeMs);
  stopSent_ = false;
}

void EngineLoop::StopAndAwaitResult() {
  searcher_.stop();
  // Stopping takes a moment on a busy machine; the window keeps being
  // served meanwhile. Lines that come in now wait in received_.
  for (;;) {
    {
      std::unique_lock lock(resultMutex_);
      if (resultArrived_.wait_for(lock, kPollInterval,
                                  [this] { return result_.searchId == searchId_; }))
        break;
    }
    input_(0);
  }
  searcher_.wait();
}

void EngineLoop::StopSearchSilently() {
  if (activity_ == Activity::kIdle) return;
  StopAndAwaitResult();
  SearchResult dropped;
  TakeResult(dropped);
  activity_ = Activity::kIdle;
}

bool EngineLoop::TakeResult(SearchResult& result) {
  std::lock_guard lock(resultMutex_);
  if (result_.searchId != searchId_) return false;
  result = result_;
  result_ = SearchResult{};
  return true;
}

void EngineLoop::WaitForSearch(Clock::time_point until) {
  std::unique_lock lock(resultMutex_);
  // A ponder search that has finished early waits for the reply, so only a
  // real search's result ends the wait.
  resultArrived_.wait_until(lock, until, [this] {
    return activity_ == Activity::kThinking && result_.searchId == searchId_;
  });
}

void EngineLoop::PollSearch() {
  if (activity_ != Activity::kThinking) return;  // a finished ponder waits for the reply
  SearchResult result;
  if (TakeResult(result)) {
    activity_ = Activity::kIdle;
    if (result.best)
      PlayEngineMove(result.best, result.ponder, true);
    else
      Emit(std::string(kAnalyzeComplete));
    return;
  }
  if (!stopSent_ && Clock::now() >= deadline_) {
    searcher_.stop();
    stopSent_ = true;
  }
}

void EngineLoop::PlayEngineMove(Move best, Move ponder, bool mayPonder) {
  Position& pos = game_.position();
  if (!MoveList<kLegal>(pos).contains(best)) {
    Emit(std::string(kAnalyzeComplete));
    return;
  }
  const Color mover = pos.side_to_move();
  const std::string line = MoveLine(mover, game_.ply(), move_to_san(pos, best));
  game_.play(best);
  Emit(line);
  if (const GameEnd end = game_.end(); end != GameEnd::kNone) {
    ReportEnd(end);
    return;
  }
  const bool stillPlaying = mover == kWhite ? playsWhite_ : playsBlack_;
  // A principal variation cut short by the table names no reply; the table
  // itself usually does.
  if (!ponder) ponder = searcher_.hashMove(game_.position());
  if (mayPonder && ponderEnabled_ && stillPlaying && ponder &&
      MoveList<kLegal>(game_.position()).contains(ponder) &&
      game_.end_after(ponder) == GameEnd::kNone)
    StartPondering(ponder);
}

void EngineLoop::ReportEnd(GameEnd end) {
  gameOver_ = true;
  Emit(GameEndLine(end));
}

}  // namespace corvane::engine
