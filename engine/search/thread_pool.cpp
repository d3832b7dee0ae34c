#include "engine/search/thread_pool.h"

#include "engine/search/thread_priority.h"

namespace corvane::engine {

void ThreadPool::resize(int count, size_t pawn_hash_mb) {
  join_helpers();
  if (pawn_hash_mb != pawn_hash_mb_) {
    pawn_hash_mb_ = pawn_hash_mb;
    for (auto& w : workers_) w->set_pawn_hash(pawn_hash_mb_);
  }
  while (int(workers_.size()) > count) workers_.pop_back();
  while (int(workers_.size()) < count)
    workers_.push_back(std::make_unique<Worker>(int(workers_.size()), pawn_hash_mb_));
}

void ThreadPool::set_pawn_hash(size_t mb) { resize(size(), mb); }

void ThreadPool::clear() {
  for (auto& w : workers_) w->clear();
}

void ThreadPool::set_root(int active, const std::string& fen, const std::vector<Move>& moves) {
  for (int i = 0; i < active; ++i) workers_[size_t(i)]->set_root(fen, moves);
}

void ThreadPool::start_helpers(int active, SearchShared& shared) {
  for (int i = 1; i < active; ++i) {
    Worker& w = *workers_[size_t(i)];
    threads_.emplace_back([&w, &shared, lower = lower_helper_priority_] {
      if (lower) lower_this_thread_priority();
      w.search_root(shared, nullptr);
    });
  }
}

void ThreadPool::join_helpers() {
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

uint64_t ThreadPool::nodes(int active) const {
  uint64_t total = 0;
  for (int i = 0; i < active; ++i) total += workers_[size_t(i)]->nodes();
  return total;
}

}  // namespace corvane::engine
