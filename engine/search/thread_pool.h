// SPDX-License-Identifier: GPL-3.0-or-later
// The search workers and the threads they run on: the main worker on the
// caller's thread, the helpers beside it (Lazy SMP). A helper's thread
// lives as long as its worker and waits between searches, so that a search
// starts without creating threads: new threads would each take a time
// slice before the program's own thread could run again.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/search/search.h"

namespace corvane::engine {

class ThreadPool {
 public:
  // Helpers below the caller's priority leave it a processor on a busy machine.
  explicit ThreadPool(bool lower_helper_priority = false)
      : lower_helper_priority_(lower_helper_priority) {
    resize(1, 8);
  }
  ~ThreadPool();

  // What the workers have: how many there are, and the size in MiB of the
  // pawn table each has.
  struct Size {
    int threads = 0;
    size_t pawn_hash_mb = 0;
  };
  // Keeps the first workers (and what they learnt) when the count changes.
  // Where the memory for all that is asked cannot be had, there are fewer
  // workers or smaller pawn tables, the same size for every worker.
  Size resize(int count, size_t pawn_hash_mb);
  void clear();
  int size() const { return int(workers_.size()); }
  Worker& worker(int i) { return *workers_[size_t(i)]; }
  Worker& main() { return *workers_[0]; }

  void set_root(int active, const std::string& fen, const std::vector<Move>& moves);
  // Lets workers 1 .. active-1 search on their threads.
  void start_helpers(int active, SearchShared& shared);
  // Waits until every helper of the last start has ended its search.
  void join_helpers();
  uint64_t nodes(int active) const;

 private:
  // Runs worker `index` in each search it takes part in; `seen` is the
  // number of searches started before the thread was.
  void helper_loop(int index, unsigned seen);
  // Adds workers up to count, as far as their memory can be had.
  void add_workers(int count);
  // Starts a thread for each helper; the helpers no thread can be had for go.
  void start_threads();
  void end_threads();
  // Brings every pawn table down to the smallest one's size.
  Size even_pawn_tables();

  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::thread> threads_;  // threads_[i - 1] runs workers_[i]
  size_t pawn_hash_mb_ = 8;           // asked for
  bool lower_helper_priority_;

  std::mutex mutex_;
  std::condition_variable started_, finished_;
  unsigned searches_started_ = 0;
  int active_ = 0;
  SearchShared* shared_ = nullptr;
  int helpers_searching_ = 0;
  bool quitting_ = false;
};

}  // namespace corvane::engine
