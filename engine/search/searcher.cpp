// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/searcher.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "engine/rules/movegen.h"
#include "engine/search/search.h"
#include "engine/search/skill.h"
#include "engine/search/thread_pool.h"
#include "engine/search/transposition_table.h"

namespace corvane::engine {

namespace {
int64_t steady_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
// A weakened level chooses from the last completed iteration, where every
// candidate's score has the same depth; but a better first move that the
// unfinished iteration found leads, as it would at full strength.
std::vector<RootMove> scored_candidates(const Worker& worker) {
  std::vector<RootMove> moves = worker.completed_root_moves();
  const std::vector<RootMove>& newest = worker.root_moves();
  if (moves.empty() || newest.empty() || newest[0].move == moves[0].move ||
      newest[0].score == -kValueInfinite)
    return moves;
  const auto found = std::find_if(moves.begin(), moves.end(), [&newest](const RootMove& rm) {
    return rm.move == newest[0].move;
  });
  if (found == moves.end()) return moves;
  RootMove lead = newest[0];
  lead.score = std::max(newest[0].score, moves[0].score);
  moves.erase(found);
  moves.insert(moves.begin(), std::move(lead));
  return moves;
}

}  // namespace

struct Searcher::Impl {
  TranspositionTable tt;
  std::mutex tt_mutex;  // held while the table is resized or cleared
  ThreadPool pool;
  std::atomic<int> skill_percent{100};
  Skill skill;  // the level of the running search, fixed at its start
  std::mt19937_64 rng{std::random_device{}()};
  SearchShared shared;
  SearchClock clock = steady_ms;
  int threads_asked = 1, threads = 1;  // the second: the workers there are
  size_t pawn_mb = 8;                  // asked for
  ShortfallCallback on_shortfall;

  // The control thread runs the tasks in order: searches and the settings
  // that must wait for a search to end. Callers wait for them only when
  // they ask to (wait, wait_for_settings).
  std::mutex task_mutex;
  std::condition_variable task_posted, tasks_done;
  std::deque<std::function<void()>> tasks;
  bool task_running = false;
  bool quitting = false;
  // Settings (and new games) are numbered as they are posted and carried out.
  unsigned settings_posted = 0, settings_done = 0;

  mutable std::mutex
      wake_mutex;                // guards the fields below and the stop and ponder flags at a start
  std::condition_variable wake;  // stop or ponderhit while the finished search waits
  unsigned last_started = 0;     // searches are numbered from 1 as start() posts them
  unsigned last_begun = 0;       // the last search whose limits are set up in shared
  unsigned last_stopped = 0;     // every search up to this one is told to stop
  unsigned last_ponderhit = 0;   // and up to this one has had its ponderhit
  int64_t ponderhit_ms = 0;
  std::optional<SearchLimits> ponderhit_timing;  // the timing the ponderhit brought, if any
  Color root_side = kWhite;                      // the side to move at the search's root
  std::atomic<unsigned> last_reported{0};        // the last search that has called on_done
  std::atomic<int64_t> previous_task_end_ms{0};

  std::thread control;  // last: it starts once everything it uses exists

  Impl(Priority priority, ShortfallCallback on_shortfall)
      : pool(priority == Priority::kBelowCaller),
        on_shortfall(std::move(on_shortfall)),
        control([this] { control_loop(); }) {}
  ~Impl() {
    {
      std::lock_guard lock(task_mutex);
      quitting = true;
    }
    task_posted.notify_all();
    control.join();
  }

  void post(std::function<void()> task) {
    {
      std::lock_guard lock(task_mutex);
      tasks.push_back(std::move(task));
    }
    task_posted.notify_all();
  }

  void post_setting(std::function<void()> setting) {
    std::lock_guard lock(task_mutex);
    ++settings_posted;
    tasks.push_back([this, setting = std::move(setting)] {
      setting();
      std::lock_guard done_lock(task_mutex);
      ++settings_done;
      tasks_done.notify_all();
    });
    task_posted.notify_all();
  }

  void control_loop() {
    std::unique_lock lock(task_mutex);
    for (;;) {
      task_posted.wait(lock, [this] { return quitting || !tasks.empty(); });
      if (tasks.empty()) return;  // quitting with nothing left to do
      std::function<void()> task = std::move(tasks.front());
      tasks.pop_front();
      task_running = true;
      lock.unlock();
      task();
      previous_task_end_ms = clock();
      lock.lock();
      task_running = false;
      if (tasks.empty()) tasks_done.notify_all();
    }
  }

  void wait_idle() {
    std::unique_lock lock(task_mutex);
    tasks_done.wait(lock, [this] { return tasks.empty() && !task_running; });
  }

  // Under task_mutex: whether the settings posted so far are carried out.
  auto settings_done_by_now() {
    return [this, posted = settings_posted] { return settings_done >= posted; };
  }

  void resize_table(size_t mb) {
    {
      std::lock_guard lock(tt_mutex);
      tt.resize(mb);
    }
    tell_shortfall(SettingShortfall::Setting::kHashMb, mb, tt.size_mb());
  }
  void resize_pool(int count, size_t pawn_mb_asked) {
    threads_asked = count;
    pawn_mb = pawn_mb_asked;
    const ThreadPool::Size had = pool.resize(count, pawn_mb);
    threads = had.threads;
    tell_shortfall(SettingShortfall::Setting::kThreads, size_t(count), size_t(had.threads));
    tell_shortfall(SettingShortfall::Setting::kPawnHashMb, pawn_mb, had.pawn_hash_mb);
  }
  // The workers there are for a search that asks for its own thread
  // count: the pool grows for it (and stays so until the count is set
  // again), but never shrinks, so that the workers of the count set keep
  // what they learnt.
  int workers_for(int count) {
    count = std::clamp(count, 1, 64);
    if (count > pool.size()) pool.resize(count, pawn_mb);
    return std::min(count, pool.size());
  }
  void tell_shortfall(SettingShortfall::Setting setting, size_t asked, size_t had) {
    if (had < asked && on_shortfall) on_shortfall(SettingShortfall{setting, asked, had});
  }

  void begin(unsigned id, int64_t posted_ms, const SearchLimits& limits);
  // Under wake_mutex, for the search begun: a ponder search becomes a
  // normal one, timed as the ponderhit says if it says. Its time counts
  // from now with a fixed move time; on the clock it has counted since the
  // search began.
  void take_ponderhit() {
    if (ponderhit_timing) shared.time.init(*ponderhit_timing, root_side, skill.percent());
    if (!shared.time.on_the_clock()) shared.start_ms = ponderhit_ms;
    shared.pondering = false;
  }
  void run(unsigned id, int active, InfoCallback on_info, DoneCallback on_done);
  // A weakened level's first look at every move; narrows the search that
  // follows to the moves the level would consider.
  std::vector<RootMove> take_first_look(unsigned id);
};

void Searcher::Impl::begin(unsigned id, int64_t posted_ms, const SearchLimits& limits) {
  // A stop or ponderhit may have come while this search waited its turn.
  std::lock_guard lock(wake_mutex);
  last_begun = id;
  shared.stop = last_stopped >= id;
  shared.start_ms = posted_ms;
  shared.pondering = limits.ponder;
  if (limits.ponder && last_ponderhit >= id) take_ponderhit();
}

void Searcher::Impl::run(unsigned id, int active, InfoCallback on_info, DoneCallback on_done) {
  tt.new_search();
  std::vector<RootMove> first_look;
  if (!skill.full_strength()) first_look = take_first_look(id);
  pool.start_helpers(active, shared);
  pool.main().search_root(shared, on_info);

  // A ponder or infinite search reports only when told to.
  {
    std::unique_lock lock(wake_mutex);
    wake.wait(lock, [this] {
      return shared.stop.load() || (!shared.pondering.load() && !shared.limits.infinite);
    });
  }
  shared.stop = true;

  Move best = Move::none(), ponder = Move::none();
  // The main worker's move is played: the helpers only fill the table for it.
  const Worker& chosen = pool.main();
  const std::vector<RootMove> moves =
      skill.full_strength() ? chosen.root_moves() : scored_candidates(chosen);
  if (!moves.empty()) {
    best = skill.pick(moves, first_look, rng);
    const RootMove& line = *std::find_if(moves.begin(), moves.end(),
                                         [best](const RootMove& rm) { return rm.move == best; });
    if (line.pv.size() >= 2) ponder = line.pv[1];
  }
  last_reported = id;
  if (on_done) on_done(best, ponder);
  // Joined only after reporting: on a busy machine a helper may wait a while
  // for a processor to notice the stop, and the move must not wait with it.
  pool.join_helpers();
}

std::vector<RootMove> Searcher::Impl::take_first_look(unsigned id) {
  // Every move, scored to the level's sight depth, on the move's own time.
  const SearchLimits limits = shared.limits;
  shared.limits = SearchLimits{};
  shared.limits.search_moves = limits.search_moves;  // a level chooses only among the moves allowed
  shared.limits.depth = skill.sight_depth();
  shared.multi_pv = kMaxMoves;
  Worker& main = pool.main();
  shared.first_look = true;
  main.search_root(shared, nullptr);
  shared.first_look = false;
  {
    // A first look ended by its deadline leaves the rest of the move's
    // time to the candidates; one ended by stop() does not.
    std::lock_guard lock(wake_mutex);
    if (last_stopped < id) shared.stop = false;
  }
  std::vector<RootMove> first_look = main.completed_root_moves();
  shared.limits = limits;
  shared.limits.search_moves = skill.candidates(main.root(), first_look);
  shared.multi_pv = std::min(skill.lines(), int(shared.limits.search_moves.size()));
  return first_look;
}

Searcher::Searcher(Priority priority, ShortfallCallback on_shortfall)
    : impl_(std::make_unique<Impl>(priority, std::move(on_shortfall))) {
  impl_->resize_table(48);
  impl_->shared.tt = &impl_->tt;
}

Searcher::~Searcher() {
  stop();
  impl_->wait_idle();
}

void Searcher::set_threads(int threads) {
  stop();
  Impl& s = *impl_;
  s.post_setting([&s, threads] { s.resize_pool(std::clamp(threads, 1, 64), s.pawn_mb); });
}

void Searcher::set_hash_mb(int mb) {
  stop();
  Impl& s = *impl_;
  s.post_setting([&s, mb] { s.resize_table(size_t(std::clamp(mb, 1, 65536))); });
}

void Searcher::set_pawn_hash_mb(int mb) {
  stop();
  Impl& s = *impl_;
  s.post_setting([&s, mb] { s.resize_pool(s.threads_asked, size_t(std::clamp(mb, 1, 1024))); });
}

void Searcher::set_skill(int percent) { impl_->skill_percent = std::clamp(percent, 1, 100); }

void Searcher::new_game() {
  stop();
  Impl& s = *impl_;
  s.post_setting([&s] {
    {
      std::lock_guard lock(s.tt_mutex);
      s.tt.clear();
    }
    s.pool.clear();
  });
}

void Searcher::start(const std::string& start_fen, const std::vector<Move>& moves,
                     const SearchLimits& limits, InfoCallback on_info, DoneCallback on_done) {
  stop();
  Impl& s = *impl_;
  unsigned id;
  {
    std::lock_guard lock(s.wake_mutex);
    id = ++s.last_started;
  }
  // The time counts from now, whatever the search waits for.
  const int64_t posted_ms = s.clock();
  s.post([&s, id, posted_ms, start_fen, moves, limits, on_info = std::move(on_info),
          on_done = std::move(on_done)]() mutable {
    s.skill.set(limits.full_strength ? 100 : s.skill_percent.load());
    // A weakened level's choice needs the scores of one worker's search.
    const int active = !s.skill.full_strength() ? 1
                       : limits.threads > 0     ? s.workers_for(limits.threads)
                                                : s.threads;
    s.pool.set_root(active, start_fen, moves);

    SearchShared& shared = s.shared;
    shared.limits = limits;
    shared.multi_pv = std::clamp(limits.lines, 1, kMaxMoves);
    s.root_side = s.pool.main().root().side_to_move();
    shared.time.init(limits, s.root_side, s.skill.percent());
    shared.clock = s.clock;
    shared.total_nodes = [&s, active] { return s.pool.nodes(active); };
    // Time spent on work given before this search does not count for it.
    s.begin(id, std::max(posted_ms, s.previous_task_end_ms.load()), limits);
    s.run(id, active, std::move(on_info), std::move(on_done));
  });
}

void Searcher::stop() {
  {
    std::lock_guard lock(impl_->wake_mutex);
    impl_->last_stopped = impl_->last_started;
    impl_->shared.stop = true;
  }
  impl_->wake.notify_all();
}

void Searcher::ponderhit() { ponderhit(std::nullopt); }

void Searcher::ponderhit(const SearchLimits& timing) {
  ponderhit(std::optional<SearchLimits>(timing));
}

void Searcher::ponderhit(std::optional<SearchLimits> timing) {
  Impl& s = *impl_;
  {
    std::lock_guard lock(s.wake_mutex);
    s.last_ponderhit = s.last_started;
    s.ponderhit_ms = s.clock();
    s.ponderhit_timing = std::move(timing);
    // A search still waiting its turn takes the hit when it begins.
    if (s.last_begun == s.last_started) s.take_ponderhit();
  }
  s.wake.notify_all();
}

void Searcher::wait() { impl_->wait_idle(); }

void Searcher::wait_for_settings() {
  std::unique_lock lock(impl_->task_mutex);
  impl_->tasks_done.wait(lock, impl_->settings_done_by_now());
}

bool Searcher::wait_for_settings(std::chrono::milliseconds timeout) {
  std::unique_lock lock(impl_->task_mutex);
  return impl_->tasks_done.wait_for(lock, timeout, impl_->settings_done_by_now());
}

bool Searcher::running() const {
  std::lock_guard lock(impl_->wake_mutex);
  return impl_->last_reported < impl_->last_started;
}

Move Searcher::hash_move(const Position& pos) const {
  // Never waits for a table being resized: the reply is only a guess.
  std::unique_lock lock(impl_->tt_mutex, std::try_to_lock);
  TTData data;
  return lock && impl_->tt.probe(pos.key(), data) ? data.move : Move::none();
}

void Searcher::set_clock_for_testing(SearchClock clock) {
  stop();
  wait();
  impl_->clock = std::move(clock);
}

}  // namespace corvane::engine
