// SPDX-License-Identifier: GPL-3.0-or-later
// The transposition table shared by all search threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/rules/types.h"
#include "engine/search/score.h"

namespace corvane::engine {

enum Bound : uint8_t { kBoundNone = 0, kBoundUpper = 1, kBoundLower = 2, kBoundExact = 3 };

// What a probe finds. Values are as stored (relative to the node).
struct TTData {
  Move move;
  Value value = kValueNone;
  Value eval = kValueNone;
  int depth = 0;
  Bound bound = kBoundNone;
};

// Clusters of three ten-byte entries in 32 bytes, replaced by depth and age.
// Threads read and write without locks. Each cluster carries a version,
// odd while a store writes it: a probe that sees it change meanwhile finds
// nothing, so that no probe pairs one position's key with another's data,
// and a store that finds the cluster being written leaves it alone.
class TranspositionTable {
 public:
  TranspositionTable();
  ~TranspositionTable();
  TranspositionTable(const TranspositionTable&) = delete;
  TranspositionTable& operator=(const TranspositionTable&) = delete;

  // Reallocates to the largest power-of-two cluster count within mb MiB
  // (at least 1) and clears the table; when the memory for that cannot be
  // had, to the largest half, quarter, ... of it that can (size_mb() says).
  void resize(size_t mb);
  void clear();
  // Starts a new search: older entries become preferred victims.
  void new_search() { generation_ = uint8_t(generation_ + 4); }

  // True when key is present; data then holds the entry.
  bool probe(Key key, TTData& data) const;
  void store(Key key, Value value, Value eval, Bound bound, int depth, Move move);
  void prefetch(Key key) const;
  // Permille of sampled entries written in the current search.
  int hashfull() const;
  size_t size_mb() const { return size_mb_; }

 private:
  // One entry as the table keeps it: the key's top 16 bits apart, the rest in one word.
  struct Entry {
    uint16_t key16;
    uint16_t move16;
    int16_t value16;
    int16_t eval16;
    uint8_t depth8;
    uint8_t gen_bound8;  // generation in the high six bits, bound in the low two
  };
  struct Cluster {
    uint64_t data[3];  // each entry's fields after the key, packed
    uint16_t key16[3];
    uint16_t version;
  };
  static_assert(sizeof(Cluster) == 32);

  static Entry unpack(uint16_t key16, uint64_t word);
  static Entry entry_of(const Cluster& cluster, int i);
  static void write_entry(Cluster& cluster, int i, const Entry& e);
  Cluster* cluster_of(Key key) const { return &table_[key & (cluster_count_ - 1)]; }

  struct FreeDeleter {
    void operator()(Cluster* p) const;
  };
  std::unique_ptr<Cluster[], FreeDeleter> table_;
  size_t cluster_count_ = 0;
  size_t size_mb_ = 0;
  uint8_t generation_ = 0;
};

}  // namespace corvane::engine
