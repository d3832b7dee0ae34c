// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the engine's text protocol sees it: the position reached from
// the last "new" or "setboard" by the moves played since, the ply counter
// that numbers the move lines, and how the game has ended, if it has.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/position.h"
#include "engine/rules/types.h"

namespace corvane::engine {

enum class GameEnd {
  kNone,
  kWhiteMates,
  kBlackMates,
  kStalemate,
  kRepetition,            // the same position for the third time since the game's start
  kFiftyMoves,            // a hundred half-moves without a capture or pawn move
  kInsufficientMaterial,  // no sequence of legal moves can mate
};

class EngineGame {
 public:
  EngineGame();  // the standard start position

  // The standard start position, no history, ply 0.
  void reset();
  // A position from FEN (the half-move clock and move number may be
  // missing); clears the history and takes the ply from the move number.
  // False, with the game unchanged, when the text is malformed or the
  // position unplayable.
  bool set_fen(std::string_view fen);
  // Gives the move to c in the same placement (no en passant); false, with
  // the game unchanged, when that leaves the side not to move in check.
  bool set_side_to_move(Color c);

  // Plays a legal move; ply + 1.
  void play(Move m);
  // Plays moves given as text (SAN or coordinates) in order; false at the
  // first that is not legal, the ones before it played.
  bool play_moves(const std::vector<std::string>& texts);

  // The game's end in the current position, judged over the whole history.
  GameEnd end() const;
  // The end that playing m would bring, the game unchanged afterwards.
  GameEnd end_after(Move m);

  Position& position() { return *position_; }
  const Position& position() const { return *position_; }
  const std::string& start_fen() const { return start_fen_; }
  const std::vector<Move>& moves() const { return moves_; }
  int ply() const { return ply_; }
  void set_ply(int ply) { ply_ = ply; }

 private:
  bool is_threefold() const;

  std::string start_fen_;
  std::vector<Move> moves_;
  std::vector<Key> keys_;  // keys_[i]: the position after i moves
  // A deque keeps the state records in place while the position links them.
  std::unique_ptr<std::deque<StateInfo>> states_;
  std::unique_ptr<Position> position_;
  int ply_ = 0;
};

}  // namespace corvane::engine
