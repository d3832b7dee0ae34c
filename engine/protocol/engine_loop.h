// The engine loop behind the text exports: it runs on the thread that
// starts the engine, asks the window program for input through its input
// callback, acts on each line, and gives out lines through the output
// callback. The search runs on its own worker threads; its result is handed
// back to this thread, which alone talks to the program.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "core/engine_exports.h"
#include "engine/protocol/engine_game.h"
#include "engine/protocol/protocol_command.h"
#include "engine/search/searcher.h"

namespace corvane::engine {

class EngineLoop {
 public:
  EngineLoop(InputCallback input, OutputCallback output);

  // Runs until the process ends.
  [[noreturn]] void Run();

  // A command line, handed over inside the input callback; acted on once
  // the callback has returned.
  void Receive(std::string_view line);
  // Copies the line being given out and its terminating zero into buffer.
  void CopyPendingLine(char* buffer) const;

 private:
  using Clock = std::chrono::steady_clock;
  enum class Activity { kIdle, kThinking, kPondering };
  struct SearchResult {
    unsigned searchId = 0;  // 0: none yet
    Move best, ponder;
  };

  void Handle(const Command& command);
  void HandleForce();
  void HandleGo();
  void HandleMove(const std::string& text);
  void HandleSide(Color toMove);

  void StartThinking();
  void StartPondering(Move expected);
  void StartSearch(std::vector<Move> moves, bool ponder);
  void ApplySettings();
  // Stops the search and waits for its result, polling for input meanwhile.
  void StopAndAwaitResult();
  // Stops a search or ponder without giving out its move.
  void StopSearchSilently();
  // Acts on a finished search, or stops one that has used its time.
  void PollSearch();
  void WaitForSearch(Clock::time_point until);
  bool TakeResult(SearchResult& result);
  // Plays the engine's move on its board and gives out the move line and
  // the game's end; then ponders when it may.
  void PlayEngineMove(Move best, Move ponder, bool mayPonder);
  void ReportEnd(GameEnd end);
  void Emit(std::string line);

  InputCallback input_;
  OutputCallback output_;
  std::deque<std::string> received_;
  std::string pending_;  // the line the output callback is fetching

  EngineGame game_;
  // The side the engine plays; none in force mode.
  bool playsWhite_ = false, playsBlack_ = true;
  bool gameOver_ = false;
  int skillPercent_ = 100;
  int moveTimeTenths_ = 10;
  bool ponderEnabled_ = false;
  int threads_ = 1, hashMb_ = 48, pawnHashMb_ = 8;
  // What the searcher was last given; settings reach it only between searches.
  int appliedThreads_ = 0, appliedHashMb_ = 0, appliedPawnHashMb_ = 0, appliedSkill_ = 0;

  Searcher searcher_;
  Activity activity_ = Activity::kIdle;
  Move expected_;  // the reply being pondered on
  Clock::time_point deadline_;
  bool stopSent_ = false;
  unsigned searchId_ = 0;

  std::mutex resultMutex_;
  std::condition_variable resultArrived_;
  SearchResult result_;  // written by the search's worker thread
};

}  // namespace corvane::engine
