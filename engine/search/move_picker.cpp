// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/move_picker.h"

namespace corvane::engine {

namespace {
// Yields a node's moves one by one through a state machine. The constructors choose one of three
// stage sequences (main search, quiescence or evasions), and next() resumes at stage_, filling the
// single buffer moves_ when a generating stage is reached. Moves are scored from piece values and
// history, then selected lazily, so an early cut-off saves the rest of the sorting. Moves handed
// out before their kind is generated, such as the hash move and killers, must be filtered out
// again later.
constexpr int kCheckBonus = History::kMax;
}  // namespace

// The killers are copied, so the filter in the quiet stage still matches what was handed out if
// the history changes while this node is being searched.
MovePicker::MovePicker(const Position& pos, Move tt_move, const History& history, int ply,
                       Move counter, const History::ContinuationTable* const cont[3])
    : pos_(pos), history_(history), tt_move_(tt_move), counter_(counter) {
  cont_[0] = cont[0];
  cont_[1] = cont[1];
  cont_[2] = cont[2];
  killers_[0] = history.killers[ply][0];
  killers_[1] = history.killers[ply][1];
  if (pos.in_check())
    stage_ = kStageEvasionTTMove;
  else
    stage_ = kStageTTMove;
  // Stepping on by one relies on each hash move stage standing directly before its generating
  // stage in the enum. Clearing the move keeps later filters from matching it.
  if (!tt_move_ || !usable(tt_move_)) {
    tt_move_ = Move::none();
    stage_ = Stage(stage_ + 1);
  }
}

// Killers, counter move and continuation tables stay unset: the quiescence and evasion stages
// never look at the first two, and score_quiets() skips null tables.
MovePicker::MovePicker(const Position& pos, Move tt_move, const History& history, bool with_checks)
    : pos_(pos), history_(history), tt_move_(tt_move), with_checks_(with_checks) {
  stage_ = pos.in_check() ? kStageEvasionTTMove : kStageQTTMove;
  // Outside check only captures and checks are searched: a quiet hash move
  // is of use only as a check.
  if (!tt_move_ || !usable(tt_move_) ||
      (!pos.in_check() && !pos.capture_or_promotion(tt_move_) &&
       !(with_checks && pos.gives_check(tt_move_)))) {
    tt_move_ = Move::none();
    stage_ = Stage(stage_ + 1);
  }
}

// Hash moves, killers and counter moves come from other nodes and may not fit this position. The
// order matters: legal() is asked only about pseudo-legal moves.
bool MovePicker::usable(Move m) const { return pseudo_legal(pos_, m) && pos_.legal(m); }

void MovePicker::score_captures() {
  for (ExtMove* m = cur_; m != end_; ++m) {
    const Piece moved = pos_.moved_piece(m->move);
    const PieceType victim = pos_.captured_type(m->move);
    // The victim's value leads. A history entry within its range of 16384 shifts the score by at
    // most 1024, as much as 64 points of piece value.
    m->value = 16 * kPieceValue[victim] + history_.capture[moved][m->move.to()][victim] / 16;
    if (m->move.kind() == kPromotion) m->value += 16 * kPieceValue[m->move.promotion_type()];
  }
}

void MovePicker::score_quiets(ExtMove* begin, ExtMove* end) {
  const Color us = pos_.side_to_move();
  for (ExtMove* m = begin; m != end; ++m) {
    const Piece moved = pos_.moved_piece(m->move);
    const Square to = m->move.to();
    m->value = history_.butterfly[us][m->move.from()][to];
    // The table of the latest move counts double.
    if (cont_[0]) m->value += 2 * (*cont_[0])[moved][to];
    if (cont_[1]) m->value += (*cont_[1])[moved][to];
    if (cont_[2]) m->value += (*cont_[2])[moved][to];
    // Direct checks first among equals: they often force the play.
    if (pos_.check_squares(type_of(moved)) & square_bb(to)) m->value += kCheckBonus;
  }
}

// One step of a selection sort; needs cur < end. The chosen move is swapped to the front and cur
// moves past it, so everything before cur is spent. Ties go to the earlier entry.
Move MovePicker::pick_best(ExtMove*& cur, ExtMove* end) {
  ExtMove* best = cur;
  for (ExtMove* m = cur + 1; m < end; ++m)
    if (m->value > best->value) best = m;
  std::swap(*best, *cur);
  return (cur++)->move;
}

Move MovePicker::next(bool skip_quiets) {
  switch (stage_) {
    case kStageTTMove:
    case kStageQTTMove:
    case kStageEvasionTTMove:
      stage_ = Stage(stage_ + 1);
      return tt_move_;

    case kStageGenCaptures:
    case kStageQGenCaptures:
      cur_ = bad_end_ = moves_;
      end_ = generate<kCaptures>(pos_, moves_);
      score_captures();
      // The next stage differs between the main search and quiescence, so this dispatches again
      // instead of falling through.
      stage_ = Stage(stage_ + 1);
      return next(skip_quiets);

    case kStageGoodCaptures:
      while (cur_ < end_) {
        const Move m = pick_best(cur_, end_);
        if (m == tt_move_) continue;
        // pick_best() has already advanced cur_, hence cur_ - 1 below. bad_end_ never overtakes
        // it, so only spent entries are overwritten, and the losing captures keep their score
        // order.
        if (!pos_.see_ge(m, 0)) {
          // Losing captures wait until after the quiet moves.
          *bad_end_++ = *(cur_ - 1);
          continue;
        }
        return m;
      }
      stage_ = kStageKiller1;
      [[fallthrough]];

    case kStageKiller1:
      // The stage advances before the return, so that the next call goes on to the second killer.
      // Captures and promotions are refused here because this slot is for quiet moves.
      stage_ = kStageKiller2;
      if (killers_[0] != tt_move_ && killers_[0] && !pos_.capture_or_promotion(killers_[0]) &&
          usable(killers_[0]))
        return killers_[0];
      [[fallthrough]];

    case kStageKiller2:
      stage_ = kStageCounter;
      // No comparison with the first killer is needed: store_killer() never puts one move in both
      // slots.
      if (killers_[1] != tt_move_ && killers_[1] && !pos_.capture_or_promotion(killers_[1]) &&
          usable(killers_[1]))
        return killers_[1];
      [[fallthrough]];

    case kStageCounter:
      stage_ = kStageGenQuiets;
      if (counter_ && counter_ != tt_move_ && counter_ != killers_[0] && counter_ != killers_[1] &&
          !pos_.capture_or_promotion(counter_) && usable(counter_))
        return counter_;
      [[fallthrough]];

    case kStageGenQuiets:
      stage_ = kStageQuiets;
      // Starting at the buffer's front would overwrite the losing captures still waiting there.
      cur_ = end_;  // after the captures in the buffer
      end_ = generate<kQuiets>(pos_, cur_);
      score_quiets(cur_, end_);
      [[fallthrough]];

    case kStageQuiets:
      while (cur_ < end_) {
        // Once the search skips the late quiet moves, checks still come:
        // a quiet check may be a mate.
        const Move m = skip_quiets ? (cur_++)->move : pick_best(cur_, end_);
        if (m == tt_move_ || m == killers_[0] || m == killers_[1] || m == counter_) continue;
        if (skip_quiets && !pos_.gives_check(m)) continue;
        return m;
      }
      stage_ = kStageBadCaptures;
      cur_ = moves_;
      [[fallthrough]];

    case kStageBadCaptures:
      while (cur_ < bad_end_) {
        const Move m = (cur_++)->move;
        if (m != tt_move_) return m;
      }
      stage_ = kStageDone;
      return Move::none();

    case kStageQCaptures:
      // Losing captures are not held back here; they come in score order with the others.
      while (cur_ < end_) {
        const Move m = pick_best(cur_, end_);
        if (m != tt_move_) return m;
      }
      if (!with_checks_) {
        stage_ = kStageDone;
        return Move::none();
      }
      stage_ = kStageQGenChecks;
      [[fallthrough]];

    case kStageQGenChecks:
      // The captures are spent by now, so the buffer is reused from its start.
      cur_ = moves_;
      end_ = generate<kQuiets>(pos_, moves_);
      stage_ = kStageQChecks;
      [[fallthrough]];

    case kStageQChecks:
      while (cur_ < end_) {
        const Move m = (cur_++)->move;
        if (m != tt_move_ && m.kind() != kPromotion && pos_.gives_check(m)) return m;
      }
      stage_ = kStageDone;
      return Move::none();

    case kStageGenEvasions: {
      cur_ = moves_;
      end_ = generate<kCaptures>(pos_, moves_);
      score_captures();
      // Lifts captures over every quiet move: with history entries within 16384, a quiet scores at
      // most 6 * 16384 = 98304, far below 1 << 24. It must run after score_captures(), which
      // overwrites the values, and before the quiets are appended.
      for (ExtMove* m = moves_; m != end_; ++m) m->value += 1 << 24;
      ExtMove* quiets = end_;
      end_ = generate<kQuiets>(pos_, quiets);
      score_quiets(quiets, end_);
      stage_ = kStageEvasions;
      [[fallthrough]];
    }

    case kStageEvasions:
      while (cur_ < end_) {
        const Move m = pick_best(cur_, end_);
        if (m != tt_move_) return m;
      }
      stage_ = kStageDone;
      return Move::none();

    // Final stage: further calls keep returning none.
    case kStageDone:
      return Move::none();
  }
  return Move::none();
}

}  // namespace corvane::engine
