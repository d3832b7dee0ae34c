// SPDX-License-Identifier: GPL-3.0-or-later
// Static evaluation, by one of two: the hand-written terms (tapered
// material and piece-square terms, mobility, pawn structure, passed pawns,
// threats and king safety) or the network of engine/nnue.
#pragma once

#include "engine/rules/position.h"
#include "engine/search/eval_trace.h"
#include "engine/search/pawns.h"
#include "engine/search/score.h"

namespace corvane::engine {

enum class Evaluation { kHandWritten, kNetwork };

// The evaluation every search uses from its next call on. One setting for
// the process: the library runs one engine. The hand-written evaluation
// by default, until the network has been measured at the levels' times.
void set_evaluation(Evaluation e);
Evaluation evaluation();

// The position's value for the side to move, in centipawns, by the chosen
// evaluation.
Value evaluate(const Position& pos, PawnTable& pawns);
// The hand-written evaluation alone.
Value evaluate_hand_written(const Position& pos, PawnTable& pawns);

// The same value (pawn terms computed afresh), with every weight's use
// recorded in trace, from White's side.
Value evaluate_with_trace(const Position& pos, eval::EvalTrace& trace);

}  // namespace corvane::engine
