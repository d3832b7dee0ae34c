// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/transposition_table.h"

#include <algorithm>
#include <atomic>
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

namespace {
// Every field other threads may write at the same time is read and written
// as an atomic; relaxed, since the cluster's version orders them.
template <class T>
T load(const T& field, std::memory_order order = std::memory_order_relaxed) {
  return std::atomic_ref<T>(const_cast<T&>(field)).load(order);
}
template <class T>
void save(T& field, T value, std::memory_order order = std::memory_order_relaxed) {
  std::atomic_ref<T>(field).store(value, order);
}
}  // namespace

TranspositionTable::Entry TranspositionTable::unpack(uint16_t key16, uint64_t word) {
  return Entry{key16,
               uint16_t(word),
               int16_t(word >> 16),
               int16_t(word >> 32),
               uint8_t(word >> 48),
               uint8_t(word >> 56)};
}

TranspositionTable::Entry TranspositionTable::entry_of(const Cluster& cluster, int i) {
  return unpack(load(cluster.key16[i]), load(cluster.data[i]));
}

void TranspositionTable::write_entry(Cluster& cluster, int i, const Entry& e) {
  save(cluster.data[i], uint64_t(e.move16) | uint64_t(uint16_t(e.value16)) << 16 |
                            uint64_t(uint16_t(e.eval16)) << 32 | uint64_t(e.depth8) << 48 |
                            uint64_t(e.gen_bound8) << 56);
  save(cluster.key16[i], e.key16);
}

bool TranspositionTable::probe(Key key, TTData& data) const {
  const uint16_t key16 = uint16_t(key >> 48);
  const Cluster& cluster = *cluster_of(key);
  const uint16_t version = load(cluster.version, std::memory_order_acquire);
  if (version & 1) return false;
  int found = -1;
  uint64_t word = 0;
  for (int i = 0; i < 3 && found < 0; ++i)
    if (load(cluster.key16[i]) == key16 && (word = load(cluster.data[i])) >> 56 != 0) found = i;
  // A store that began meanwhile may have written any of what was read.
  std::atomic_thread_fence(std::memory_order_acquire);
  if (found < 0 || load(cluster.version) != version) return false;
  const Entry e = unpack(key16, word);
  data.move = Move(e.move16);
  data.value = e.value16;
  data.eval = e.eval16;
  data.depth = int(e.depth8) - kDepthOffset;
  data.bound = Bound(e.gen_bound8 & 3);
  return true;
}

void TranspositionTable::store(Key key, Value value, Value eval, Bound bound, int depth,
                               Move move) {
  const uint16_t key16 = uint16_t(key >> 48);
  Cluster& cluster = *cluster_of(key);
  uint16_t version = load(cluster.version);
  // Another thread is writing here: its result stands in for this one.
  if ((version & 1) ||
      !std::atomic_ref<uint16_t>(cluster.version)
           .compare_exchange_strong(version, uint16_t(version + 1), std::memory_order_acquire,
                                    std::memory_order_relaxed))
    return;
  // Probes that read what follows must see the odd version.
  std::atomic_thread_fence(std::memory_order_release);

  Entry entries[3] = {entry_of(cluster, 0), entry_of(cluster, 1), entry_of(cluster, 2)};
  int victim = 0;
  for (int i = 0; i < 3; ++i) {
    const Entry& e = entries[i];
    if (e.key16 == key16 || e.gen_bound8 == 0) {
      victim = i;
      break;
    }
    // Prefer to replace shallow entries from older searches.
    auto worth = [this](const Entry& x) {
      const int age = uint8_t(generation_ - (x.gen_bound8 & 0xFC)) / 4;
      return int(x.depth8) - 2 * age;
    };
    if (worth(e) < worth(entries[victim])) victim = i;
  }
  const Entry& old = entries[victim];
  // Keep the old move when the new result has none for the same position.
  if (!move && old.key16 == key16) move = Move(old.move16);
  // A shallow non-exact result must not overwrite a much deeper one of the same position.
  const bool keep_old = old.key16 == key16 && bound != kBoundExact &&
                        depth + kDepthOffset + 3 < old.depth8 &&
                        (old.gen_bound8 & 0xFC) == generation_;
  if (!keep_old)
    write_entry(cluster, victim,
                Entry{key16, move.raw(), int16_t(value), int16_t(eval),
                      uint8_t(std::max(0, depth + kDepthOffset)), uint8_t(generation_ | bound)});
  save(cluster.version, uint16_t(version + 2), std::memory_order_release);
}

void TranspositionTable::prefetch(Key key) const { __builtin_prefetch(cluster_of(key)); }

int TranspositionTable::hashfull() const {
  int used = 0;
  const size_t sample = std::min<size_t>(1000, cluster_count_);
  for (size_t i = 0; i < sample; ++i)
    for (int j = 0; j < 3; ++j) {
      const uint8_t gen_bound8 = entry_of(table_[i], j).gen_bound8;
      used += gen_bound8 != 0 && (gen_bound8 & 0xFC) == generation_;
    }
  return int(used * 1000 / (sample * 3));
}

}  // namespace corvane::engine
