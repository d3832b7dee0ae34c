// SPDX-License-Identifier: GPL-3.0-or-later
// One search thread's alpha-beta search: iterative deepening with
// aspiration windows, principal variation search, null-move pruning, late
// move reductions and quiescence. Several workers share one table and one
// stop flag (Lazy SMP); the main worker also watches the clock.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/rules/position.h"
#include "engine/search/history.h"
#include "engine/search/pawns.h"
#include "engine/search/search_types.h"
#include "engine/search/time_manager.h"
#include "engine/search/transposition_table.h"

namespace corvane::engine {

struct RootMove {
  Move move;
  Value score = -kValueInfinite;
  Value previous_score = -kValueInfinite;
  int sel_depth = 0;
  std::vector<Move> pv;
};

// What all workers of one search share.
struct SearchShared {
  TranspositionTable* tt = nullptr;
  SearchLimits limits;
  TimeManager time;
  SearchClock clock;
  std::atomic<int64_t> start_ms{0};  // the time counts from here (ponderhit may reset it)
  std::atomic<bool> stop{false};
  std::atomic<bool> pondering{false};  // no deadline while set
  // A weakened level's first look at every move: it stops at half the
  // soft deadline, so that the search of its candidates has time left.
  std::atomic<bool> first_look{false};
  int multi_pv = 1;
  SearchParams params;
  // Filled by the threads, read by the main worker.
  std::function<uint64_t()> total_nodes;
  int64_t elapsed() const { return clock() - start_ms.load(std::memory_order_relaxed); }
};

class Worker {
 public:
  Worker(int id, size_t pawn_hash_mb) : id_(id), pawns_(pawn_hash_mb) { history_.clear(); }

  void set_pawn_hash(size_t mb) { pawns_.resize(mb); }
  size_t pawn_hash_mb() const { return pawns_.size_mb(); }
  void clear() {
    history_.clear();
    pawns_.clear();
  }
  // Replays the game onto this worker's own position.
  void set_root(const std::string& fen, const std::vector<Move>& moves);
  const Position& root() const { return pos_; }

  // Searches until the shared stop flag or a limit; the main worker sets
  // the flag itself when its limits are reached.
  void search_root(SearchShared& shared, const std::function<void(const SearchInfo&)>& on_info);

  uint64_t nodes() const { return nodes_.load(std::memory_order_relaxed); }
  const std::vector<RootMove>& root_moves() const { return root_moves_; }
  // The root moves as the last completed iteration left them: every score
  // of the same depth, which a weakened level's choice needs.
  const std::vector<RootMove>& completed_root_moves() const {
    return completed_root_moves_.empty() ? root_moves_ : completed_root_moves_;
  }

 private:
  struct Stack {
    Move move;
    Piece moved = kNoPiece;
    History::ContinuationTable* cont = nullptr;  // the table of replies to this move
    Value static_eval = kValueNone;
    Move excluded;              // the move a singular test leaves out
    int double_extensions = 0;  // on the line from the root to here
    int ply = 0;
  };
  enum NodeType { kNonPV, kPV, kRoot };

  template <NodeType Nt>
  Value search(Value alpha, Value beta, int depth, bool cut_node, Stack* ss);
  template <NodeType Nt>
  // depth is 0 at the first quiescence ply, below zero after it.
  Value qsearch(Value alpha, Value beta, Stack* ss, int depth = 0);
  Value eval();
  // The static value moved by what the searches of similar pawn
  // structures found, kept clear of the mate scores.
  Value corrected(Value raw) const;
  // The shared stop flag, heeded once two iterations are complete: even a
  // search told to stop before it began answers with a searched move, and
  // its line names the reply to ponder on (the first iteration's does not).
  bool stopped() const {
    return completed_depth_ >= kUnstoppableDepth && shared_->stop.load(std::memory_order_relaxed);
  }
  static constexpr int kUnstoppableDepth = 2;
  // Late move reductions by depth and move number, from the search's parameters.
  void set_reductions(const SearchParams& params);
  int reduction(int depth, int move_count) const {
    return reductions_[std::min(depth, 63)][std::min(move_count, 63)];
  }
  void check_limits();
  void update_pv(int ply, Move m);
  void update_quiet_stats(Stack* ss, Move best, const Move* quiets, int quiet_count, int depth);
  void update_continuation(Stack* ss, Piece moved, Square to, int bonus);
  // The capture history is read and written under the captured type.
  void update_capture_history(Move m, int bonus);
  int quiet_history(const Stack* ss, Move m) const;
  // Puts m, about to be made, on the stack, where the replies' histories look for it.
  void note_move(Stack* ss, Move m);
  // Notes the iteration of this depth just completed: how long its best
  // move has stood and how its score moved, for the time manager.
  SearchProgress note_progress(int depth);
  // The report of line index + 1; bound says whether score is its value
  // or only a bound on it.
  SearchInfo make_info(int index, int depth, Value score, Bound bound) const;

  int id_;
  bool is_main() const { return id_ == 0; }
  SearchShared* shared_ = nullptr;
  Position pos_;
  std::deque<StateInfo> game_states_;
  PawnTable pawns_;
  History history_;
  std::vector<RootMove> root_moves_;
  std::vector<RootMove> completed_root_moves_;
  int pv_index_ = 0;
  int root_depth_ = 0;
  int completed_depth_ = 0;
  // The main worker's time use: how long its best move has stood, how its
  // score moves.
  Move last_best_;
  int stable_iterations_ = 0;
  Value last_score_ = kValueNone;  // the best score of the iteration before
  bool failed_low_ = false;        // in the iteration under way
  int sel_depth_ = 0;
  std::atomic<uint64_t> nodes_{0};
  int check_countdown_ = 0;
  int reductions_[64][64] = {};
  Move pv_[kMaxPly + 2][kMaxPly + 2];
  int pv_length_[kMaxPly + 2] = {};
};

}  // namespace corvane::engine
