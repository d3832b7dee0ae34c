// SPDX-License-Identifier: GPL-3.0-or-later
// The engine as a standard UCI engine: one session reads commands line by
// line and writes its answers to a stream. The search runs on its own
// threads; its reports are written from there, one whole line at a time.
#pragma once

#include <istream>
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
  bool handle(std::string_view line);

 private:
  void set_option(std::string_view args);
  void set_position(std::string_view args);
  void go(std::string_view args);
  void stop();
  void report(const SearchInfo& info);
  void finish(Move best, Move ponder);
  void write_best_move(Move best, Move ponder);
  void write(const std::string& line);

  std::ostream& out_;
  std::mutex out_mutex_;
  Searcher searcher_;
  EngineGame game_;
  int multi_pv_ = 1;  // the lines each search reports, best first

  // A ponder or infinite search must not answer before "stop" or
  // "ponderhit", even when it ends by itself: its answer waits here.
  std::mutex answer_mutex_;
  bool hold_answer_ = false;
  bool answer_held_ = false;
  Move held_best_, held_ponder_;
};

// Answers the commands read from in on out until "quit" or the end of the
// input. The input is untied from its output first: a tied stream flushes
// that output before every read, from the reading thread and outside the
// session's lock, while the search thread may be writing its lines into the
// same buffer; a line could then go out twice, and a second "bestmove"
// would be read as the answer to the next "go".
void run_uci(std::istream& in, std::ostream& out);

}  // namespace corvane::engine
