// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/thread_pool.h"

#include <algorithm>
#include <exception>
#include <new>

#include "engine/search/thread_priority.h"

namespace corvane::engine {

// Runs helper threads through a handshake under one mutex: start_helpers publishes the search and
// raises a counter, each helper_loop wakes on the changed count, and the last helper to finish
// releases join_helpers. Threads index into the worker list, so resizing waits for the search and
// ends the threads before changing that list, then starts new ones. Destruction keeps the same
// order, since a helper looks at the quit flag only between searches.
ThreadPool::~ThreadPool() {
  join_helpers();
  end_threads();
}

ThreadPool::Size ThreadPool::resize(int count, size_t pawn_hash_mb) {
  join_helpers();
  if (pawn_hash_mb != pawn_hash_mb_) {
    pawn_hash_mb_ = pawn_hash_mb;
    for (auto& w : workers_) w->set_pawn_hash(pawn_hash_mb_);
  }
  // After a shortfall size() is below the count asked for, so asking for the same count again
  // retries.
  if (count != size()) {
    end_threads();
    while (size() > count) workers_.pop_back();
    add_workers(count);
    start_threads();
  }
  return even_pawn_tables();
}

void ThreadPool::add_workers(int count) {
  // A new worker's table starts at the size the others could have.
  const size_t pawn_mb = workers_.empty() ? pawn_hash_mb_ : workers_[0]->pawn_hash_mb();
  try {
    workers_.reserve(size_t(count));
    while (size() < count) workers_.push_back(std::make_unique<Worker>(size(), pawn_mb));
  } catch (const std::bad_alloc&) {
    // The search runs on the workers there is memory for.
  }
}

ThreadPool::Size ThreadPool::even_pawn_tables() {
  size_t least = pawn_hash_mb_;
  for (const auto& w : workers_) least = std::min(least, w->pawn_hash_mb());
  for (auto& w : workers_)
    if (w->pawn_hash_mb() > least) w->set_pawn_hash(least);
  // A table made anew may come back smaller still, so the size reported is measured again.
  for (const auto& w : workers_) least = std::min(least, w->pawn_hash_mb());
  return {size(), least};
}

void ThreadPool::clear() {
  for (auto& w : workers_) w->clear();
}

// active must not exceed size(); unlike start_helpers, nothing clamps it here.
void ThreadPool::set_root(int active, const std::string& fen, const std::vector<Move>& moves) {
  for (int i = 0; i < active; ++i) workers_[size_t(i)]->set_root(fen, moves);
}

void ThreadPool::start_helpers(int active, SearchShared& shared) {
  {
    std::lock_guard lock(mutex_);
    active_ = std::min(active, size());
    shared_ = &shared;
    // Worker 0 runs on the caller's thread and is not counted: with 4 active, 3 helpers must
    // report back.
    helpers_searching_ = active_ - 1;
    ++searches_started_;
  }
  started_.notify_all();
}

void ThreadPool::join_helpers() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return helpers_searching_ == 0; });
}

void ThreadPool::helper_loop(int index, unsigned seen) {
  if (lower_helper_priority_) lower_this_thread_priority();
  Worker& worker = *workers_[size_t(index)];
  std::unique_lock lock(mutex_);
  for (;;) {
    started_.wait(lock, [&] { return quitting_ || searches_started_ != seen; });
    if (quitting_) return;
    seen = searches_started_;
    // A helper sitting this search out was not counted, so it must not decrement
    // helpers_searching_.
    if (index >= active_) continue;
    SearchShared& shared = *shared_;
    lock.unlock();
    worker.search_root(shared, nullptr);
    lock.lock();
    if (--helpers_searching_ == 0) finished_.notify_all();
  }
}

void ThreadPool::start_threads() {
  // Taken before the threads exist, so a search started before a thread first waits still differs
  // from its count and is not missed.
  const unsigned seen = searches_started_;  // no search runs while threads start
  try {
    threads_.reserve(size_t(size()));
    for (int i = 1; i < size(); ++i)
      threads_.emplace_back([this, i, seen] { helper_loop(i, seen); });
  } catch (const std::exception&) {
    // The process may start no more threads (or has no room to note them):
    // each thread begun uses its own worker only, and those stay.
    workers_.resize(threads_.size() + 1);
  }
}

void ThreadPool::end_threads() {
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  started_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  // Reset once all have joined, or threads started later would quit at once.
  quitting_ = false;
}

uint64_t ThreadPool::nodes(int active) const {
  uint64_t total = 0;
  for (int i = 0; i < active; ++i) total += workers_[size_t(i)]->nodes();
  return total;
}

}  // namespace corvane::engine
