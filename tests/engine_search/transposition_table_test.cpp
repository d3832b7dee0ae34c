// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/transposition_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace corvane::engine {
namespace {

// Positions whose keys share one cluster and differ in the key bits the
// entries keep, each with data of its own derived from its number.
constexpr int kClusterMates = 12;
constexpr Key kClusterBits = 0x1234;

Key key_of(int i) { return (Key(i + 1) << 48) | (Key(i * 977 + 5) << 20) | kClusterBits; }
Move move_of(int i) { return Move(uint16_t(0x1041 * (i + 1))); }
Value value_of(int i) { return 1000 - 131 * i; }
Value eval_of(int i) { return -700 + 97 * i; }
int depth_of(int i) { return 3 + i; }
Bound bound_of(int i) { return Bound(1 + i % 3); }

void store(TranspositionTable& tt, int i) {
  tt.store(key_of(i), value_of(i), eval_of(i), bound_of(i), depth_of(i), move_of(i));
}

// Whether data is exactly what position i stored.
bool is_data_of(const TTData& data, int i) {
  return data.move == move_of(i) && data.value == value_of(i) && data.eval == eval_of(i) &&
         data.depth == depth_of(i) && data.bound == bound_of(i);
}

TEST(TranspositionTableTest, ProbeReturnsWhatWasStoredForTheKey) {
  TranspositionTable tt;
  for (int i = 0; i < 3; ++i) store(tt, i);  // a cluster holds three
  for (int i = 0; i < 3; ++i) {
    TTData data;
    ASSERT_TRUE(tt.probe(key_of(i), data)) << i;
    EXPECT_TRUE(is_data_of(data, i)) << i;
  }
  TTData data;
  EXPECT_FALSE(tt.probe(key_of(3), data));
  tt.clear();
  EXPECT_FALSE(tt.probe(key_of(0), data));
}

TEST(TranspositionTableTest, ConcurrentStoresNeverPairOneKeyWithAnothersData) {
  // One thread keeps replacing the entries of a single cluster while
  // another probes it: every hit must carry the data of the key probed.
  TranspositionTable tt;
  std::atomic<bool> probing{false}, done{false};
  std::thread writer([&] {
    while (!probing.load()) std::this_thread::yield();
    for (int round = 0; round < 2'000'000; ++round) {
      store(tt, round % kClusterMates);
      if (round % 64 == 0) tt.new_search();  // ages the entries, so that every slot is replaced
    }
    done = true;
  });
  int hits = 0, torn = 0;
  probing = true;
  // Probing lasts as long as the writing, and long enough to find its entries.
  for (int probe = 0; probe < 100000 || !done.load(std::memory_order_relaxed); ++probe) {
    const int i = probe % kClusterMates;
    TTData data;
    if (!tt.probe(key_of(i), data)) continue;
    ++hits;
    torn += !is_data_of(data, i);
  }
  writer.join();
  EXPECT_GT(hits, 0);
  EXPECT_EQ(torn, 0) << "of " << hits << " hits";
}

}  // namespace
}  // namespace corvane::engine
