#include "engine/search/transposition_table.h"

#include <algorithm>
#include <cstdlib>

#include "engine/search/table_memory.h"

namespace corvane::engine {

namespace {
// Depth is stored with this offset so that quiescence entries (depth <= 0) fit a byte.
constexpr int kDepthOffset = 8;
}  // namespace

void TranspositionTable::FreeDeleter::operator()(Cluster* p) const { std::free(p); }

TranspositionTable::TranspositionTable() { resize(1); }
TranspositionTable::~TranspositionTable() = default;

void TranspositionTable::resize(size_t mb) {
  if (mb < 1) mb = 1;
  size_t clusters = 1;
  while (clusters * 2 * sizeof(Cluster) <= mb * 1024 * 1024) clusters *= 2;
  if (clusters == cluster_count_ && table_) {
    clear();
    return;
  }
  // The old table goes first, so that both need not fit at once.
  table_.reset();
  const size_t wanted = clusters * sizeof(Cluster);
  size_t bytes = wanted;
  TableMemory memory = allocate_table_memory(bytes, sizeof(Cluster));
  // Not even one cluster: the allocator has nothing left, and nothing could run.
  if (!memory) std::abort();
  table_.reset(static_cast<Cluster*>(memory.release()));
  cluster_count_ = bytes / sizeof(Cluster);
  size_mb_ = mb_had(mb, wanted, bytes);
  generation_ = 0;  // the memory comes zeroed
}

void TranspositionTable::clear() {
  zero_table_memory(table_.get(), cluster_count_ * sizeof(Cluster));
  generation_ = 0;
}

bool TranspositionTable::probe(Key key, TTData& data) const {
  const uint16_t key16 = uint16_t(key >> 48);
  const Cluster* cluster = cluster_of(key);
  for (const Entry& e : cluster->entry) {
    if (e.key16 == key16 && e.gen_bound8 != 0) {
      data.move = Move(e.move16);
      data.value = e.value16;
      data.eval = e.eval16;
      data.depth = int(e.depth8) - kDepthOffset;
      data.bound = Bound(e.gen_bound8 & 3);
      return true;
    }
  }
  return false;
}

void TranspositionTable::store(Key key, Value value, Value eval, Bound bound, int depth,
                               Move move) {
  const uint16_t key16 = uint16_t(key >> 48);
  Cluster* cluster = cluster_of(key);
  Entry* victim = &cluster->entry[0];
  for (Entry& e : cluster->entry) {
    if (e.key16 == key16 || e.gen_bound8 == 0) {
      victim = &e;
      break;
    }
    // Prefer to replace shallow entries from older searches.
    auto worth = [this](const Entry& x) {
      const int age = uint8_t(generation_ - (x.gen_bound8 & 0xFC)) / 4;
      return int(x.depth8) - 2 * age;
    };
    if (worth(e) < worth(*victim)) victim = &e;
  }
  // Keep the old move when the new result has none for the same position.
  if (!move && victim->key16 == key16) move = Move(victim->move16);
  // A shallow non-exact result must not overwrite a much deeper one of the same position.
  if (victim->key16 == key16 && bound != kBoundExact && depth + kDepthOffset + 3 < victim->depth8 &&
      (victim->gen_bound8 & 0xFC) == generation_)
    return;
  victim->key16 = key16;
  victim->move16 = move.raw();
  victim->value16 = int16_t(value);
  victim->eval16 = int16_t(eval);
  victim->depth8 = uint8_t(std::max(0, depth + kDepthOffset));
  victim->gen_bound8 = uint8_t(generation_ | bound);
}

void TranspositionTable::prefetch(Key key) const { __builtin_prefetch(cluster_of(key)); }

int TranspositionTable::hashfull() const {
  int used = 0;
  const size_t sample = std::min<size_t>(1000, cluster_count_);
  for (size_t i = 0; i < sample; ++i)
    for (const Entry& e : table_[i].entry)
      used += e.gen_bound8 != 0 && (e.gen_bound8 & 0xFC) == generation_;
  return int(used * 1000 / (sample * 3));
}

}  // namespace corvane::engine
