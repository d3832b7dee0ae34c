// The search workers and the threads they run on for one search: the
// main worker on a thread of its own, the helpers beside it (Lazy SMP).
#pragma once

#include <memory>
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
  ~ThreadPool() { join_helpers(); }

  // Keeps the first workers (and what they learnt) when the count changes.
  void resize(int count, size_t pawn_hash_mb);
  void set_pawn_hash(size_t mb);
  void clear();
  int size() const { return int(workers_.size()); }
  Worker& worker(int i) { return *workers_[size_t(i)]; }
  Worker& main() { return *workers_[0]; }

  void set_root(int active, const std::string& fen, const std::vector<Move>& moves);
  // Starts workers 1 .. active-1 on threads of their own.
  void start_helpers(int active, SearchShared& shared);
  void join_helpers();
  uint64_t nodes(int active) const;

 private:
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<std::thread> threads_;
  size_t pawn_hash_mb_ = 8;
  bool lower_helper_priority_;
};

}  // namespace corvane::engine
