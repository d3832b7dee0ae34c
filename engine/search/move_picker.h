// SPDX-License-Identifier: GPL-3.0-or-later
// Hands out a node's moves one at a time, best guesses first, generating
// each kind only when the previous ones are used up.
#pragma once

#include "engine/rules/movegen.h"
#include "engine/rules/position.h"
#include "engine/search/history.h"

namespace corvane::engine {

class MovePicker {
 public:
  // For the main search: hash move, good captures, killers, the counter
  // move, quiets by history, then the captures that lose material.
  // cont holds the continuation tables of the moves one, two and four
  // plies back (any may be null).
  MovePicker(const Position& pos, Move tt_move, const History& history, int ply, Move counter,
             const History::ContinuationTable* const cont[3]);
  // For quiescence: hash move and captures, then with_checks the quiet
  // moves that give check; all evasions when in check.
  MovePicker(const Position& pos, Move tt_move, const History& history, bool with_checks);

  // The next move, or Move::none() when there are no more. With
  // skip_quiets, the quiet moves not yet handed out are skipped, except
  // those that give check.
  Move next(bool skip_quiets = false);

 private:
  enum Stage {
    kStageTTMove,
    kStageGenCaptures,
    kStageGoodCaptures,
    kStageKiller1,
    kStageKiller2,
    kStageCounter,
    kStageGenQuiets,
    kStageQuiets,
    kStageBadCaptures,
    kStageQTTMove,
    kStageQGenCaptures,
    kStageQCaptures,
    kStageQGenChecks,
    kStageQChecks,
    kStageEvasionTTMove,
    kStageGenEvasions,
    kStageEvasions,
    kStageDone
  };

  bool usable(Move m) const;
  void score_captures();
  void score_quiets(ExtMove* begin, ExtMove* end);
  Move pick_best(ExtMove*& cur, ExtMove* end);

  const Position& pos_;
  const History& history_;
  const History::ContinuationTable* cont_[3] = {nullptr, nullptr, nullptr};
  Move tt_move_;
  Move killers_[2];
  Move counter_;
  Stage stage_;
  bool with_checks_ = false;
  ExtMove moves_[kMaxMoves];
  ExtMove* cur_ = moves_;
  ExtMove* end_ = moves_;
  ExtMove* bad_end_ = moves_;  // losing captures are kept at the front
};

}  // namespace corvane::engine
