// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search/search.h"

#include <algorithm>
#include <cmath>

#include "engine/rules/movegen.h"
#include "engine/search/evaluate.h"
#include "engine/search/move_picker.h"

namespace corvane::engine {

namespace {

// Late move reductions grow with the product of the logarithms of depth
// and move number.
struct LogProductTable {
  double p[64][64];
  LogProductTable() {
    for (int d = 0; d < 64; ++d)
      for (int m = 0; m < 64; ++m) p[d][m] = (d == 0 || m == 0) ? 0 : std::log(d) * std::log(m);
  }
};
const LogProductTable kLogProducts;

constexpr int kCheckInterval = 1024;

// Table depths of quiescence entries: with the quiet checks of its first
// ply, and captures only.
constexpr int kQsDepthChecks = 0;
constexpr int kQsDepthNoChecks = -1;

}  // namespace

void Worker::set_root(const std::string& fen, const std::vector<Move>& moves) {
  game_states_.clear();
  game_states_.emplace_back();
  if (!pos_.set_fen(fen, game_states_.back())) {
    game_states_.clear();
    game_states_.emplace_back();
    pos_.set_fen(Position::kStartFen, game_states_.back());
  }
  for (Move m : moves) {
    if (!MoveList<kLegal>(pos_).contains(m)) break;
    game_states_.emplace_back();
    pos_.do_move(m, game_states_.back());
  }
}

Value Worker::eval() { return evaluate(pos_, pawns_); }

Value Worker::corrected(Value raw) const {
  const int shift = history_.correction_for(pos_.side_to_move(), pos_.pawn_key());
  return std::clamp(raw + shift, -kValueMateInMaxPly + 1, kValueMateInMaxPly - 1);
}

void Worker::set_reductions(const SearchParams& params) {
  for (int d = 0; d < 64; ++d)
    for (int m = 0; m < 64; ++m)
      reductions_[d][m] =
          (d == 0 || m == 0)
              ? 0
              : int(params.reduction_base + kLogProducts.p[d][m] / params.reduction_divisor);
}

void Worker::check_limits() {
  if (--check_countdown_ > 0) return;
  const SearchLimits& limits = shared_->limits;
  check_countdown_ = limits.nodes ? int(std::clamp<uint64_t>(limits.nodes / 64, 1, kCheckInterval))
                                  : kCheckInterval;
  if (!is_main() || completed_depth_ < kUnstoppableDepth) return;
  if (limits.nodes && shared_->total_nodes() >= limits.nodes) shared_->stop = true;
  const int64_t deadline = shared_->first_look.load(std::memory_order_relaxed)
                               ? shared_->time.soft_ms() / 2
                               : shared_->time.hard_ms();
  if (shared_->time.has_deadline() && !shared_->pondering.load(std::memory_order_relaxed) &&
      shared_->elapsed() >= deadline)
    shared_->stop = true;
}

void Worker::update_pv(int ply, Move m) {
  pv_[ply][0] = m;
  const int child = pv_length_[ply + 1];
  std::copy(pv_[ply + 1], pv_[ply + 1] + child, pv_[ply] + 1);
  pv_length_[ply] = child + 1;
}

void Worker::update_quiet_stats(Stack* ss, Move best, const Move* quiets, int quiet_count,
                                int depth) {
  const Color us = pos_.side_to_move();
  const int bonus = History::bonus_for(depth);
  history_.store_killer(ss->ply, best);
  History::update(history_.butterfly[us][best.from()][best.to()], bonus);
  for (int i = 0; i < quiet_count; ++i)
    History::update(history_.butterfly[us][quiets[i].from()][quiets[i].to()], -bonus);
  update_continuation(ss, pos_.moved_piece(best), best.to(), bonus);
  for (int i = 0; i < quiet_count; ++i)
    update_continuation(ss, pos_.moved_piece(quiets[i]), quiets[i].to(), -bonus);
  const Stack* prev = ss - 1;
  if (prev->move.is_ok()) history_.counter[prev->moved][prev->move.to()] = best;
}

void Worker::update_capture_history(Move m, int bonus) {
  History::update(history_.capture[pos_.moved_piece(m)][m.to()][pos_.captured_type(m)], bonus);
}

void Worker::update_continuation(Stack* ss, Piece moved, Square to, int bonus) {
  for (int back : {1, 2, 4})
    if ((ss - back)->cont) History::update((*(ss - back)->cont)[moved][to], bonus);
}

void Worker::note_move(Stack* ss, Move m) {
  ss->move = m;
  ss->moved = pos_.moved_piece(m);
  ss->cont = &history_.continuation[ss->moved][m.to()];
}

int Worker::quiet_history(const Stack* ss, Move m) const {
  const Piece moved = pos_.moved_piece(m);
  int v = history_.butterfly[pos_.side_to_move()][m.from()][m.to()];
  for (int back : {1, 2, 4})
    if ((ss - back)->cont) v += (*(ss - back)->cont)[moved][m.to()];
  return v;
}

template <Worker::NodeType Nt>
Value Worker::qsearch(Value alpha, Value beta, Stack* ss, int depth) {
  constexpr bool kIsPv = Nt != kNonPV;
  const int ply = ss->ply;
  if (kIsPv) {
    pv_length_[ply] = 0;
    sel_depth_ = std::max(sel_depth_, ply);
  }
  check_limits();
  if (stopped()) return 0;
  if (is_draw(pos_, ply)) return kValueDraw;
  const bool in_check = pos_.in_check();
  if (ply >= kMaxPly) return in_check ? kValueDraw : eval();

  const SearchParams& params = shared_->params;
  TranspositionTable& tt = *shared_->tt;
  TTData tte;
  const Key key = pos_.key();
  const bool tt_hit = tt.probe(key, tte);
  const Value tt_value = tt_hit ? value_from_tt(tte.value, ply, pos_.rule50()) : kValueNone;
  // An entry counts when it looked at least as far: at checks too, if
  // this node does.
  const int tt_depth = depth == 0 ? kQsDepthChecks : kQsDepthNoChecks;
  if (!kIsPv && tt_hit && tte.depth >= tt_depth && tt_value != kValueNone &&
      pos_.rule50() < params.rule50_cutoff_count &&
      (tte.bound & (tt_value >= beta ? kBoundLower : kBoundUpper)))
    return tt_value;

  Value best_value, stand_pat = kValueNone, raw_eval = kValueNone;
  if (in_check) {
    best_value = -kValueInfinite;
  } else {
    raw_eval = tt_hit && tte.eval != kValueNone ? tte.eval : eval();
    stand_pat = corrected(raw_eval);
    best_value = stand_pat;
    // The table's bound may be a better guess than the static value.
    if (tt_value != kValueNone && (tte.bound & (tt_value > stand_pat ? kBoundLower : kBoundUpper)))
      best_value = tt_value;
    if (best_value >= beta) {
      if (!tt_hit)
        tt.store(key, value_to_tt(best_value, ply), raw_eval, kBoundLower, kQsDepthNoChecks,
                 Move::none());
      return best_value;
    }
    alpha = std::max(alpha, best_value);
  }

  // The first ply also tries the quiet checks: a mate there is often the
  // point of the move before.
  MovePicker picker(pos_, tt_hit ? tte.move : Move::none(), history_, depth == 0);
  Move best_move = Move::none();
  int move_count = 0;
  StateInfo st;
  for (Move m = picker.next(); m; m = picker.next()) {
    ++move_count;
    const bool gives_check = pos_.gives_check(m);
    if (!in_check && best_value > -kValueMateInMaxPly) {
      // Delta pruning: even winning the piece would not reach alpha.
      if (!gives_check && m.kind() != kPromotion) {
        if (stand_pat + kPieceValue[pos_.captured_type(m)] + params.delta_margin <= alpha) continue;
      }
      if (!pos_.see_ge(m, 0)) continue;
    }
    note_move(ss, m);
    pos_.do_move(m, st, gives_check);
    nodes_.fetch_add(1, std::memory_order_relaxed);
    const Value v = -qsearch<(Nt == kRoot ? kPV : Nt)>(-beta, -alpha, ss + 1, depth - 1);
    pos_.undo_move(m);
    if (stopped()) return 0;
    if (v > best_value) {
      best_value = v;
      if (v > alpha) {
        best_move = m;
        if (kIsPv) update_pv(ply, m);
        if (v >= beta) break;
        alpha = v;
      }
    }
  }
  if (in_check && move_count == 0) return mated_in(ply);

  tt.store(key, value_to_tt(best_value, ply), raw_eval,
           best_value >= beta   ? kBoundLower
           : kIsPv && best_move ? kBoundExact
                                : kBoundUpper,
           tt_depth, best_move);
  return best_value;
}

template <Worker::NodeType Nt>
Value Worker::search(Value alpha, Value beta, int depth, bool cut_node, Stack* ss) {
  constexpr bool kIsPv = Nt != kNonPV;
  constexpr bool kIsRoot = Nt == kRoot;
  if (depth <= 0) return qsearch<(kIsPv ? kPV : kNonPV)>(alpha, beta, ss);

  const int ply = ss->ply;
  const Color us = pos_.side_to_move();
  if (kIsPv) {
    pv_length_[ply] = 0;
    sel_depth_ = std::max(sel_depth_, ply);
  }
  check_limits();

  // 1. Aborted search, draws, and the bounds a mate distance allows.
  if (!kIsRoot) {
    if (stopped()) return 0;
    if (is_draw(pos_, ply)) return kValueDraw;
    if (ply >= kMaxPly) return pos_.in_check() ? kValueDraw : eval();
    alpha = std::max(mated_in(ply), alpha);
    beta = std::min(mate_in(ply + 1), beta);
    if (alpha >= beta) return alpha;
  }
  history_.killers[ply + 2][0] = history_.killers[ply + 2][1] = Move::none();
  (ss + 1)->double_extensions = ss->double_extensions;

  // 2. Transposition table. A search that leaves out one move (the
  // singular test below) answers a different question: it neither takes
  // the table's bound nor stores its own. Near the fifty-move draw a bound
  // searched with more moves to spare may be wrong: it is not taken.
  const Move excluded = ss->excluded;
  const SearchParams& params = shared_->params;
  TranspositionTable& tt = *shared_->tt;
  TTData tte;
  const Key key = pos_.key();
  const bool tt_hit = tt.probe(key, tte);
  const Value tt_value = tt_hit ? value_from_tt(tte.value, ply, pos_.rule50()) : kValueNone;
  const Move tt_move = kIsRoot ? root_moves_[pv_index_].move : tt_hit ? tte.move : Move::none();
  if (!kIsPv && !excluded && tt_hit && tte.depth >= depth && tt_value != kValueNone &&
      pos_.rule50() < params.rule50_cutoff_count &&
      (tte.bound & (tt_value >= beta ? kBoundLower : kBoundUpper)))
    return tt_value;

  // 3. Static evaluation.
  const bool in_check = pos_.in_check();
  Value eval_value, raw_eval = kValueNone;
  if (in_check) {
    ss->static_eval = eval_value = kValueNone;
  } else {
    raw_eval = tt_hit && tte.eval != kValueNone ? tte.eval : eval();
    ss->static_eval = eval_value = corrected(raw_eval);
    if (tt_value != kValueNone && (tte.bound & (tt_value > eval_value ? kBoundLower : kBoundUpper)))
      eval_value = tt_value;
  }
  const bool improving = !in_check && ply >= 2 && (ss - 2)->static_eval != kValueNone &&
                         ss->static_eval > (ss - 2)->static_eval;

  // A bound that is a mate score asks whether the mate can be escaped or
  // forced; the static value, however large, says nothing about that.
  if (!kIsPv && !in_check && !excluded && !is_mate_value(alpha) && !is_mate_value(beta)) {
    // 4. Reverse futility: far above beta at a shallow depth.
    if (depth < params.reverse_futility_depth &&
        eval_value - params.reverse_futility_margin * (depth - improving) >= beta &&
        eval_value < kValueMateInMaxPly)
      return eval_value;

    // 5. Razoring: far below alpha, see whether captures can save it.
    if (depth <= params.razor_depth &&
        eval_value + params.razor_base + params.razor_per_depth * depth <= alpha) {
      const Value v = qsearch<kNonPV>(alpha, alpha + 1, ss);
      if (v <= alpha) return v;
    }

    // 6. Null move: give the opponent a free move; still above beta means a cut.
    if ((ss - 1)->move != Move::null() && depth >= params.null_move_depth && eval_value >= beta &&
        ss->static_eval >=
            beta - params.null_move_eval_per_depth * depth + params.null_move_eval_base &&
        pos_.non_pawn_material(us) > 0 && beta > -kValueMateInMaxPly) {
      const int r = params.null_move_reduction_base +
                    depth / params.null_move_reduction_depth_divisor +
                    std::min(params.null_move_reduction_eval_max,
                             (eval_value - beta) / params.null_move_reduction_eval_divisor);
      ss->move = Move::null();
      ss->moved = kNoPiece;
      ss->cont = nullptr;
      StateInfo st;
      pos_.do_null_move(st);
      const Value v = -search<kNonPV>(-beta, -beta + 1, depth - r, !cut_node, ss + 1);
      pos_.undo_null_move();
      if (stopped()) return 0;
      if (v >= beta) return v >= kValueMateInMaxPly ? beta : v;
    }
  }

  // 7. A capture that beats beta by a margin in a shallow search almost
  // always beats beta in the full one, unless the table already says not.
  const Value probcut_beta = beta + params.probcut_margin - params.probcut_improving * improving;
  const int probcut_depth = depth - params.probcut_reduction;
  if (!kIsPv && !in_check && !excluded && depth >= params.probcut_depth && !is_mate_value(beta) &&
      !(tt_hit && tte.depth >= probcut_depth + 1 && tt_value != kValueNone &&
        tt_value < probcut_beta)) {
    MovePicker captures(pos_, tt_move, history_, false);
    StateInfo st;
    for (Move m = captures.next(); m; m = captures.next()) {
      if (!pos_.see_ge(m, probcut_beta - ss->static_eval)) continue;
      note_move(ss, m);
      pos_.do_move(m, st);
      nodes_.fetch_add(1, std::memory_order_relaxed);
      Value v = -qsearch<kNonPV>(-probcut_beta, -probcut_beta + 1, ss + 1);
      if (v >= probcut_beta)
        v = -search<kNonPV>(-probcut_beta, -probcut_beta + 1, probcut_depth, !cut_node, ss + 1);
      pos_.undo_move(m);
      if (stopped()) return 0;
      if (v >= probcut_beta) {
        // The capture itself is one ply more than the search behind it.
        tt.store(key, value_to_tt(v, ply), raw_eval, kBoundLower, probcut_depth + 1, m);
        return v;
      }
    }
  }

  // 8. Without a hash move the ordering is poor: search a little shallower.
  if ((kIsPv || cut_node) && depth >= params.no_hash_move_depth && !tt_move) --depth;

  // 9. The moves.
  const Move counter = (ss - 1)->move.is_ok()
                           ? history_.counter[(ss - 1)->moved][(ss - 1)->move.to()]
                           : Move::none();
  const History::ContinuationTable* cont[3] = {(ss - 1)->cont, (ss - 2)->cont, (ss - 4)->cont};
  MovePicker picker(pos_, tt_move, history_, ply, counter, cont);
  const bool tt_capture = tt_move && pos_.capture_or_promotion(tt_move);
  Value best_value = -kValueInfinite;
  Move best_move = Move::none();
  int move_count = 0;
  Move quiets[64], captures[32];
  int quiet_count = 0, capture_count = 0;
  bool skip_quiets = false;
  StateInfo st;

  for (Move m = picker.next(skip_quiets); m; m = picker.next(skip_quiets)) {
    if (m == excluded) continue;
    if (kIsRoot &&
        std::find_if(root_moves_.begin() + pv_index_, root_moves_.end(),
                     [m](const RootMove& rm) { return rm.move == m; }) == root_moves_.end())
      continue;
    ++move_count;
    const bool capture = pos_.capture_or_promotion(m);
    const bool gives_check = pos_.gives_check(m);
    const int history_score = capture ? 0 : quiet_history(ss, m);

    // 10. Shallow-depth pruning, once a move has kept us from being mated.
    if (!kIsRoot && best_value > -kValueMateInMaxPly && pos_.non_pawn_material(us) > 0) {
      const int lmr_depth = std::max(0, depth - 1 - reduction(depth, move_count));
      if (!capture && !gives_check) {
        if (move_count >= (params.late_move_base + depth * depth) / (2 - improving)) {
          skip_quiets = true;
          continue;
        }
        // A quiet move that keeps failing in this line is not worth a look near the leaves.
        if (lmr_depth < params.history_prune_depth &&
            history_score < -params.history_prune_per_depth * depth)
          continue;
        if (!in_check && lmr_depth < params.futility_depth &&
            ss->static_eval + params.futility_base + params.futility_per_depth * lmr_depth <= alpha)
          continue;
        if (lmr_depth < params.quiet_see_depth &&
            !pos_.see_ge(m, -params.quiet_see_per_depth_squared * lmr_depth * lmr_depth))
          continue;
      } else {
        // A capture that even with its victim leaves us far below alpha.
        if (!in_check && !gives_check && m.kind() != kPromotion &&
            lmr_depth < params.capture_futility_depth &&
            ss->static_eval + params.capture_futility_base +
                    params.capture_futility_per_depth * lmr_depth +
                    kPieceValue[pos_.captured_type(m)] <=
                alpha)
          continue;
        if (depth < params.capture_see_depth &&
            !pos_.see_ge(m, -params.capture_see_per_depth * depth))
          continue;
      }
    }

    // 11. Extensions, kept from running away on long lines: checks, and the
    // hash move when every other move falls well short of it (singular).
    // When even without it the node fails high, it is cut at once
    // (multi-cut).
    int extension = gives_check && ply < 2 * root_depth_ && pos_.see_ge(m, 0) ? 1 : 0;
    if (!kIsRoot && m == tt_move && !excluded && depth >= params.singular_depth &&
        ply < 2 * root_depth_ && tte.depth >= depth - params.singular_entry_depth_lag &&
        (tte.bound & kBoundLower) && tt_value != kValueNone &&
        std::abs(tt_value) < kValueMateInMaxPly) {
      const Value singular_beta = tt_value - params.singular_beta_per_depth * depth;
      ss->excluded = m;
      const Value v =
          search<kNonPV>(singular_beta - 1, singular_beta, (depth - 1) / 2, cut_node, ss);
      ss->excluded = Move::none();
      if (stopped()) return 0;
      if (v < singular_beta)
        // Far short of it: the line hangs on this one move, so look twice as
        // deep; a few times on a line at most, or it never ends.
        extension = !kIsPv && v < singular_beta - params.singular_double_margin &&
                            ss->double_extensions < params.singular_double_limit
                        ? 2
                        : 1;
      else if (singular_beta >= beta)
        return singular_beta;
      else if (tt_value >= beta)
        extension = -1;  // other moves hold too: the hash move needs less depth
    }
    const int new_depth = depth - 1 + extension;
    (ss + 1)->double_extensions = ss->double_extensions + (extension == 2);

    note_move(ss, m);
    tt.prefetch(pos_.key_after(m));
    pos_.do_move(m, st, gives_check);
    nodes_.fetch_add(1, std::memory_order_relaxed);

    // 12. Late move reductions, then the principal variation search.
    Value v = -kValueInfinite;
    if (depth >= params.lmr_depth && move_count > 1 + kIsRoot && (!capture || cut_node)) {
      int r = reduction(depth, move_count);
      r += !kIsPv + cut_node - improving;
      if (!capture) {
        if (m == history_.killers[ply][0] || m == history_.killers[ply][1] || m == counter) --r;
        // Behind a capture as the hash move a quiet move rarely does better.
        if (tt_capture) ++r;
        r -= history_score / params.lmr_history_divisor;
      } else {
        r /= 2;
      }
      if (gives_check) --r;
      const int d = std::clamp(new_depth - r, 1, new_depth);
      v = -search<kNonPV>(-(alpha + 1), -alpha, d, true, ss + 1);
      if (v > alpha && d < new_depth)
        v = -search<kNonPV>(-(alpha + 1), -alpha, new_depth, !cut_node, ss + 1);
    } else if (!kIsPv || move_count > 1) {
      v = -search<kNonPV>(-(alpha + 1), -alpha, new_depth, !cut_node, ss + 1);
    }
    if (kIsPv && (move_count == 1 || (v > alpha && (kIsRoot || v < beta))))
      v = -search<kPV>(-beta, -alpha, new_depth, false, ss + 1);
    pos_.undo_move(m);

    if (stopped()) return 0;

    if constexpr (kIsRoot) {
      RootMove& rm = *std::find_if(root_moves_.begin(), root_moves_.end(),
                                   [m](const RootMove& r) { return r.move == m; });
      if (move_count == 1 || v > alpha) {
        rm.score = v;
        rm.sel_depth = sel_depth_;
        rm.pv.assign(1, m);
        rm.pv.insert(rm.pv.end(), pv_[ply + 1], pv_[ply + 1] + pv_length_[ply + 1]);
      } else {
        rm.score = -kValueInfinite;  // only known to be worse than the best
      }
    }

    if (v > best_value) {
      best_value = v;
      if (v > alpha) {
        best_move = m;
        if (kIsPv && !kIsRoot) update_pv(ply, m);
        if (v >= beta) break;
        alpha = v;
      }
    }
    if (m != best_move) {
      if (!capture && quiet_count < 64) quiets[quiet_count++] = m;
      if (capture && capture_count < 32) captures[capture_count++] = m;
    }
  }

  // 13. No legal move: mate or stalemate; or none besides the one left out.
  if (move_count == 0) return excluded ? alpha : in_check ? mated_in(ply) : kValueDraw;

  // 14. Learn from the cut-off.
  if (best_value >= beta && best_move) {
    const int bonus = History::bonus_for(depth);
    if (!pos_.capture_or_promotion(best_move)) {
      update_quiet_stats(ss, best_move, quiets, quiet_count, depth);
    } else {
      update_capture_history(best_move, bonus);
    }
    for (int i = 0; i < capture_count; ++i) update_capture_history(captures[i], -bonus);
  }

  // What the search found against the static value teaches the
  // correction, unless a capture decided it or the bound does not say
  // which way the value lies.
  if (!in_check && !excluded && (!best_move || !pos_.capture_or_promotion(best_move)) &&
      !is_mate_value(best_value) && !(best_value >= beta && best_value <= ss->static_eval) &&
      !(!best_move && best_value >= ss->static_eval)) {
    const int bonus =
        std::clamp((best_value - ss->static_eval) * depth / params.correction_depth_divisor,
                   -History::kCorrectionMax / 4, History::kCorrectionMax / 4);
    history_.update_correction(us, pos_.pawn_key(), bonus);
  }

  if ((!kIsRoot || pv_index_ == 0) && !excluded)
    tt.store(key, value_to_tt(best_value, ply), raw_eval,
             best_value >= beta   ? kBoundLower
             : kIsPv && best_move ? kBoundExact
                                  : kBoundUpper,
             depth, best_move);
  return best_value;
}

SearchProgress Worker::note_progress(int depth) {
  const Move best = root_moves_[0].move;
  const Value score = root_moves_[0].score;
  stable_iterations_ = best == last_best_ ? stable_iterations_ + 1 : 0;
  last_best_ = best;
  SearchProgress progress;
  progress.depth = depth;
  progress.stable_iterations = stable_iterations_;
  if (last_score_ != kValueNone && !is_mate_value(last_score_) && !is_mate_value(score))
    progress.score_drop = last_score_ - score;
  progress.failed_low = failed_low_;
  last_score_ = score;
  return progress;
}

SearchInfo Worker::make_info(int index, int depth, Value score, Bound bound) const {
  SearchInfo info;
  info.line = index + 1;
  info.depth = depth;
  info.sel_depth = root_moves_[size_t(index)].sel_depth;
  info.score = score;
  info.lower_bound = bound == kBoundLower;
  info.upper_bound = bound == kBoundUpper;
  info.nodes = shared_->total_nodes();
  info.time_ms = shared_->elapsed();
  info.nps = info.time_ms > 0 ? info.nodes * 1000 / uint64_t(info.time_ms) : 0;
  info.hash_full = shared_->tt->hashfull();
  info.pv = root_moves_[size_t(index)].pv;
  return info;
}

void Worker::search_root(SearchShared& shared,
                         const std::function<void(const SearchInfo&)>& on_info) {
  shared_ = &shared;
  set_reductions(shared.params);
  nodes_ = 0;
  completed_depth_ = 0;
  check_countdown_ = 1;
  last_best_ = Move::none();
  stable_iterations_ = 0;
  last_score_ = kValueNone;
  root_moves_.clear();
  completed_root_moves_.clear();
  const std::vector<Move>& only = shared.limits.search_moves;
  for (const ExtMove& e : MoveList<kLegal>(pos_)) {
    RootMove rm;
    rm.move = e.move;
    root_moves_.push_back(std::move(rm));
  }
  if (std::any_of(root_moves_.begin(), root_moves_.end(), [&only](const RootMove& rm) {
        return std::find(only.begin(), only.end(), rm.move) != only.end();
      }))
    std::erase_if(root_moves_, [&only](const RootMove& rm) {
      return std::find(only.begin(), only.end(), rm.move) == only.end();
    });
  if (root_moves_.empty()) return;

  Stack stack[kMaxPly + 10] = {};
  Stack* ss = stack + 4;
  for (int i = 0; i < kMaxPly + 6; ++i) (ss + i)->ply = i;
  const int multi_pv = std::min<int>(shared.multi_pv, int(root_moves_.size()));
  // A weakened level may search more lines than it was asked to report.
  const int reported = std::min(multi_pv, std::max(1, shared.limits.lines));
  const int max_depth =
      shared.limits.depth > 0 ? std::min(shared.limits.depth, kMaxPly - 1) : kMaxPly - 1;

  for (int depth = 1; depth <= max_depth; ++depth) {
    // Helpers spread over two depths, so that they fill the table ahead of the main worker.
    root_depth_ = is_main() ? depth : std::min(max_depth, depth + (id_ & 1));
    for (RootMove& rm : root_moves_) rm.previous_score = rm.score;
    failed_low_ = false;

    for (pv_index_ = 0; pv_index_ < multi_pv; ++pv_index_) {
      sel_depth_ = 0;
      const Value previous = root_moves_[pv_index_].previous_score;
      Value delta = shared.params.aspiration_delta;
      Value alpha = -kValueInfinite, beta = kValueInfinite;
      if (root_depth_ >= shared.params.aspiration_depth && previous > -kValueInfinite) {
        alpha = std::max(previous - delta, -kValueInfinite);
        beta = std::min(previous + delta, kValueInfinite);
      }
      while (true) {
        const Value score = search<kRoot>(alpha, beta, root_depth_, false, ss);
        std::stable_sort(root_moves_.begin() + pv_index_, root_moves_.end(),
                         [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
        if (stopped()) break;
        // A score outside the window is only a bound; the main line's is
        // reported as such before the window widens.
        if (on_info && is_main() && pv_index_ == 0 && (score <= alpha || score >= beta))
          on_info(make_info(0, depth, score, score <= alpha ? kBoundUpper : kBoundLower));
        if (score <= alpha) {
          failed_low_ = failed_low_ || pv_index_ == 0;
          beta = (alpha + beta) / 2;
          alpha = std::max(score - delta, -kValueInfinite);
        } else if (score >= beta) {
          beta = std::min(score + delta, kValueInfinite);
        } else {
          break;
        }
        delta += delta / 2;
      }
      std::stable_sort(root_moves_.begin(), root_moves_.begin() + pv_index_ + 1,
                       [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
      if (stopped()) break;
    }
    if (stopped()) break;
    completed_depth_ = root_depth_;
    if (multi_pv > 1) completed_root_moves_ = root_moves_;

    if (!is_main()) continue;
    if (on_info)
      for (int i = 0; i < reported; ++i)
        on_info(make_info(i, depth, root_moves_[size_t(i)].score, kBoundExact));
    const SearchProgress progress = note_progress(depth);

    // Reasons to stop before the time is up: the move is forced or the mate
    // is certain; and the time itself, from the first iteration that may be stopped.
    if (shared.pondering || shared.limits.infinite || depth < kUnstoppableDepth) continue;
    const Value best = root_moves_[0].score;
    const bool timed = shared.time.has_deadline();
    const bool may_stop_early = shared.elapsed() >= shared.time.min_ms();
    if (timed && root_moves_.size() == 1 && may_stop_early) break;
    if (is_mate_value(best) && depth >= 2 * (kValueMate - std::abs(best)) + 2 && may_stop_early)
      break;
    if (timed && shared.elapsed() >= shared.time.soft_limit(progress)) break;
  }
}

}  // namespace corvane::engine
