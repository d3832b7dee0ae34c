// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/nnue/evaluate_network.h"

#include "engine/nnue/features.h"

namespace corvane::engine::nnue {

namespace {

// Beyond this many plies back, a refresh (one row per piece) is cheaper
// than replaying the moves (up to six rows each).
constexpr int kMaxReplayedPlies = 6;

// Builds after from before without looking at the board, so before must be ready. A change with no
// from square only adds a row and one with no to square only subtracts one; the arrays allow three
// of each per side.
void apply_changes(const MoveChanges& changes, const AccumulatorSlot& before,
                   AccumulatorSlot& after, const Network& net, const Kernels& kernels) {
  for (const Color perspective : {kWhite, kBlack}) {
    const int16_t* add[3];
    const int16_t* sub[3];
    int add_count = 0, sub_count = 0;
    for (int i = 0; i < changes.count; ++i) {
      const PieceChange& c = changes.change[i];
      if (c.to != kNoSquare)
        add[add_count++] = net.feature_weights[feature_index(perspective, c.piece, c.to)];
      if (c.from != kNoSquare)
        sub[sub_count++] = net.feature_weights[feature_index(perspective, c.piece, c.from)];
    }
    kernels.add_sub(after.values[perspective], before.values[perspective], add, add_count, sub,
                    sub_count);
  }
  after.ready = true;
}

}  // namespace

void refresh_accumulator(const Position& pos, const Network& net, const Kernels& kernels,
                         AccumulatorSlot& slot) {
  for (const Color perspective : {kWhite, kBlack}) {
    // One row per piece, so the board may hold at most 32 pieces.
    const int16_t* rows[32];
    int count = 0;
    for (Bitboard b = pos.pieces(); b;) {
      const Square s = pop_lsb(b);
      rows[count++] = net.feature_weights[feature_index(perspective, pos.piece_on(s), s)];
    }
    // The bias enters the sums only here; replayed slots inherit it from the slot they start from.
    kernels.add_sub(slot.values[perspective], net.feature_bias, rows, count, nullptr, 0);
  }
  slot.ready = true;
}

const AccumulatorSlot& update_accumulator(const Position& pos, const Network& net,
                                          const Kernels& kernels) {
  StateInfo* const current = pos.state();
  StateInfo* pending[kMaxReplayedPlies];
  int count = 0;
  StateInfo* st = current;
  while (!st->accumulator.ready) {
    // A ready state exactly six plies back is still used, with six states pending. If that one is
    // not ready either, only the current slot is filled and the pending ones stay unready.
    if (!st->previous || count == kMaxReplayedPlies) {
      refresh_accumulator(pos, net, kernels, current->accumulator);
      return current->accumulator;
    }
    pending[count++] = st;
    st = st->previous;
  }
  // Oldest first, each from the one before it.
  while (count > 0) {
    // pending was filled newest first, so it is emptied from its end. Each slot passed becomes
    // ready too, and later calls can start from it.
    StateInfo* next = pending[--count];
    apply_changes(next->changes, st->accumulator, next->accumulator, net, kernels);
    st = next;
  }
  return current->accumulator;
}

int evaluate_network(const Position& pos, const Network& net, const Kernels& kernels) {
  const AccumulatorSlot& slot = update_accumulator(pos, net, kernels);
  const Color us = pos.side_to_move();
  const int32_t output =
      kernels.output(slot.values[us], slot.values[~us], net.output_weights) + net.output_bias;
  // The product is widened because output * 400 can overflow 32 bits. The divisor is 255 * 64 =
  // 16320, so an output of 8160 gives 200; fractions are cut towards zero.
  return int(int64_t(output) * kOutputCentipawns / (kActivationOne * kOutputWeightOne));
}

int evaluate_network(const Position& pos) {
  static const Network& net = embedded_network();
  static const Kernels& kernels = best_kernels();
  return evaluate_network(pos, net, kernels);
}

}  // namespace corvane::engine::nnue
