// The engine as a standard UCI engine: one session reads commands line by
// line and writes its answers to a stream. The search runs on its own
// threads; its reports are written from there, one whole line at a time.
#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/protocol/engine_game.h"
#include "engine/search/searcher.h"

namespace corvane::engine {

class UciSession {
 public:
  explicit UciSession(std::ostream& out);
  ~UciSession();

  // Acts on one command; false after "quit".
  bool Handle(std::string_view line);

 private:
  void SetOption(std::string_view args);
  void SetPosition(std::string_view args);
  void Go(std::string_view args);
  void Stop();
  void Report(const SearchInfo& info);
  void Finish(Move best, Move ponder);
  void WriteBestMove(Move best, Move ponder);
  void Write(const std::string& line);

  std::ostream& out_;
  std::mutex outMutex_;
  Searcher searcher_;
  EngineGame game_;

  // A ponder or infinite search must not answer before "stop" or
  // "ponderhit", even when it ends by itself: its answer waits here.
  std::mutex answerMutex_;
  bool holdAnswer_ = false;
  bool answerHeld_ = false;
  Move heldBest_, heldPonder_;
};

}  // namespace corvane::engine
