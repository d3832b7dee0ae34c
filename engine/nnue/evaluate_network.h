// SPDX-License-Identifier: GPL-3.0-or-later
// The network's value of a position. The first-layer sums live in the
// position's state records: each ply's are brought up to date from the
// nearest earlier ply that has them, through the pieces the moves changed,
// or computed afresh from the board when none is near.
#pragma once

#include "engine/nnue/kernels.h"
#include "engine/nnue/network.h"
#include "engine/rules/position.h"

namespace corvane::engine::nnue {

// Centipawns for the side to move, with the built-in network and the
// fastest kernels.
int evaluate_network(const Position& pos);
int evaluate_network(const Position& pos, const Network& net, const Kernels& kernels);

// The current state's sums, made ready.
const AccumulatorSlot& update_accumulator(const Position& pos, const Network& net,
                                          const Kernels& kernels);
// The sums computed from the board alone.
void refresh_accumulator(const Position& pos, const Network& net, const Kernels& kernels,
                         AccumulatorSlot& slot);

}  // namespace corvane::engine::nnue
