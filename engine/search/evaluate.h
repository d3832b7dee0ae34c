// SPDX-License-Identifier: GPL-3.0-or-later
// Static evaluation: tapered material and piece-square terms, mobility,
// pawn structure, passed pawns, threats and king safety.
#pragma once

#include "engine/rules/position.h"
#include "engine/search/eval_trace.h"
#include "engine/search/pawns.h"
#include "engine/search/score.h"

namespace corvane::engine {

// The position's value for the side to move, in centipawns.
Value evaluate(const Position& pos, PawnTable& pawns);

// The same value (pawn terms computed afresh), with every weight's use
// recorded in trace, from White's side.
Value evaluate_with_trace(const Position& pos, eval::EvalTrace& trace);

}  // namespace corvane::engine
