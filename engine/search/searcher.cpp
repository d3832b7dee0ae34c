#include "engine/search/searcher.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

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
}  // namespace

struct Searcher::Impl {
  TranspositionTable tt;
  ThreadPool pool;
  std::atomic<int> skill_percent{100};
  Skill skill;  // the level of the running search, fixed at its start
  std::mt19937_64 rng{std::random_device{}()};
  SearchShared shared;
  SearchClock clock = steady_ms;
  int threads = 1;
  size_t pawn_mb = 8;

  std::thread search_thread;
  std::mutex join_mutex;  // one joiner at a time
  std::mutex wake_mutex;
  std::condition_variable wake;  // stop or ponderhit while the finished search waits
  std::atomic<bool> running{false};

  void join() {
    std::lock_guard lock(join_mutex);
    if (search_thread.joinable() && search_thread.get_id() != std::this_thread::get_id())
      search_thread.join();
  }

  void run(int active, InfoCallback on_info, DoneCallback on_done);
};

void Searcher::Impl::run(int active, InfoCallback on_info, DoneCallback on_done) {
  tt.new_search();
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
  const std::vector<RootMove>& moves =
      skill.full_strength() ? chosen.root_moves() : chosen.completed_root_moves();
  if (!moves.empty()) {
    best = skill.pick(moves, rng);
    const RootMove& line = *std::find_if(moves.begin(), moves.end(),
                                         [best](const RootMove& rm) { return rm.move == best; });
    if (line.pv.size() >= 2) ponder = line.pv[1];
  }
  running = false;
  if (on_done) on_done(best, ponder);
  // Joined only after reporting: on a busy machine a helper may wait a while
  // for a processor to notice the stop, and the move must not wait with it.
  pool.join_helpers();
}

Searcher::Searcher() : impl_(std::make_unique<Impl>()) {
  impl_->tt.resize(48);
  impl_->shared.tt = &impl_->tt;
}

Searcher::~Searcher() {
  stop();
  impl_->join();
}

void Searcher::set_threads(int threads) {
  stop();
  wait();
  impl_->threads = std::clamp(threads, 1, 64);
  impl_->pool.resize(impl_->threads, impl_->pawn_mb);
}

void Searcher::set_hash_mb(int mb) {
  stop();
  wait();
  impl_->tt.resize(size_t(std::clamp(mb, 1, 65536)));
}

void Searcher::set_pawn_hash_mb(int mb) {
  stop();
  wait();
  impl_->pawn_mb = size_t(std::clamp(mb, 1, 1024));
  impl_->pool.set_pawn_hash(impl_->pawn_mb);
}

void Searcher::set_skill(int percent) { impl_->skill_percent = std::clamp(percent, 1, 100); }

void Searcher::new_game() {
  stop();
  wait();
  impl_->tt.clear();
  impl_->pool.clear();
}

void Searcher::start(const std::string& start_fen, const std::vector<Move>& moves,
                     const SearchLimits& limits, InfoCallback on_info, DoneCallback on_done) {
  stop();
  impl_->join();
  Impl& s = *impl_;
  s.skill.set(s.skill_percent);
  // A weakened level is one worker's choice among its best lines.
  const int active = s.skill.full_strength() ? s.threads : 1;
  s.pool.set_root(active, start_fen, moves);

  SearchShared& shared = s.shared;
  shared.limits = limits;
  const SkillPlan plan = s.skill.plan();
  if (plan.depth)
    shared.limits.depth = limits.depth ? std::min(limits.depth, plan.depth) : plan.depth;
  shared.multi_pv = plan.multi_pv;
  shared.time.init(limits, s.pool.main().root().side_to_move());
  shared.clock = s.clock;
  shared.start_ms = s.clock();
  shared.stop = false;
  shared.pondering = limits.ponder;
  shared.total_nodes = [&s, active] { return s.pool.nodes(active); };

  s.running = true;
  s.search_thread = std::thread(
      [&s, active, on_info = std::move(on_info), on_done = std::move(on_done)]() mutable {
        s.run(active, std::move(on_info), std::move(on_done));
      });
}

void Searcher::stop() {
  {
    std::lock_guard lock(impl_->wake_mutex);
    impl_->shared.stop = true;
  }
  impl_->wake.notify_all();
}

void Searcher::ponderhit() {
  {
    std::lock_guard lock(impl_->wake_mutex);
    impl_->shared.start_ms = impl_->clock();
    impl_->shared.pondering = false;
  }
  impl_->wake.notify_all();
}

void Searcher::wait() { impl_->join(); }

bool Searcher::running() const { return impl_->running; }

Move Searcher::hash_move(const Position& pos) const {
  TTData data;
  return impl_->tt.probe(pos.key(), data) ? data.move : Move::none();
}

void Searcher::set_clock_for_testing(SearchClock clock) {
  stop();
  wait();
  impl_->clock = std::move(clock);
}

}  // namespace corvane::engine
