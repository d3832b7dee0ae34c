// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/protocol/engine_game.h"

#include <algorithm>
#include <sstream>

#include "engine/protocol/san.h"
#include "engine/rules/movegen.h"

namespace corvane::engine {
namespace {

std::vector<std::string> split_fields(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// FEN with the half-move clock and move number filled in when missing.
std::vector<std::string> complete_fen_fields(std::string_view fen) {
  std::vector<std::string> fields = split_fields(fen);
  // The order matters: four fields grow to five here, and the next test then makes them six.
  if (fields.size() == 4) fields.push_back("0");
  if (fields.size() == 5) fields.push_back("1");
  return fields;
}

int fullmove_number(const std::vector<std::string>& fields) {
  if (fields.size() < 6) return 1;
  try {
    // Text that is no number, or too large for int, throws and counts as move 1. The clamp turns 0
    // into 1 and keeps the ply computed from it small.
    return std::clamp(std::stoi(fields[5]), 1, 100000);
  } catch (...) {
    return 1;
  }
}

// A position whose side not to move is in check cannot arise in a game.
bool playable(const Position& pos) {
  const Color them = ~pos.side_to_move();
  return !(pos.attackers_to(pos.king_square(them)) & pos.pieces(pos.side_to_move()));
}

}  // namespace

// Gives position_ and states_ their objects, which the other methods use without a null test.
EngineGame::EngineGame() { reset(); }

void EngineGame::reset() { set_fen(Position::kStartFen); }

// The new position is built aside and replaces the old one only once accepted, so a refused FEN
// leaves the current game as it was.
bool EngineGame::set_fen(std::string_view fen) {
  const std::vector<std::string> fields = complete_fen_fields(fen);
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "" : " ") + field;
  auto states = std::make_unique<std::deque<StateInfo>>(1);
  auto position = std::make_unique<Position>();
  if (!position->set_fen(text, states->front()) || !playable(*position)) return false;
  states_ = std::move(states);
  position_ = std::move(position);
  start_fen_ = position_->fen();
  moves_.clear();
  // keys_ starts with the initial position and so stays one longer than moves_.
  keys_.assign(1, position_->key());
  // Plies count from 0 at White's first move: move 3 with Black to move gives 2 * 2 + 1 = 5.
  ply_ = 2 * (fullmove_number(fields) - 1) + (position_->side_to_move() == kBlack);
  return true;
}

// Changing sides starts a new history from the same board. Castling rights and the half-move clock
// are carried over, the en-passant square is not.
bool EngineGame::set_side_to_move(Color c) {
  if (position_->side_to_move() == c) return true;
  PositionSetup setup;
  for (int s = 0; s < kSquareCount; ++s) setup.board[s] = position_->piece_on(Square(s));
  setup.side_to_move = c;
  setup.castling = position_->castling_rights();
  setup.rule50 = position_->rule50();
  auto states = std::make_unique<std::deque<StateInfo>>(1);
  auto position = std::make_unique<Position>();
  if (!position->set(setup, states->front()) || !playable(*position)) return false;
  const int ply = ply_;
  states_ = std::move(states);
  position_ = std::move(position);
  start_fen_ = position_->fen();
  moves_.clear();
  keys_.assign(1, position_->key());
  ply_ = ply;
  return true;
}

void EngineGame::play(Move m) {
  // The position keeps using its earlier state records; a deque leaves them in place when it
  // grows. The move is not checked here.
  position_->do_move(m, states_->emplace_back());
  moves_.push_back(m);
  keys_.push_back(position_->key());
  ++ply_;
}

// Each text is read in the position left by the one before. On failure the moves already played
// stay played.
bool EngineGame::play_moves(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    const Move m = move_from_san(*position_, text);
    if (!m) return false;
    play(m);
  }
  return true;
}

bool EngineGame::is_threefold() const {
  // Only positions since the last capture or pawn move can repeat.
  const size_t reach = std::min<size_t>(keys_.size(), position_->rule50() + 1);
  // The current position counts as one of the three. With rule50 at 8 the last nine keys are
  // searched; after a set-up with a high clock, keys_ may be shorter, hence the min.
  return std::count(keys_.end() - reach, keys_.end(), keys_.back()) >= 3;
}

GameEnd EngineGame::end() const {
  const Position& pos = *position_;
  // Tested first, so a mate on the hundredth half-move is still a mate.
  if (count_legal_moves(pos) == 0) {
    if (!pos.in_check()) return GameEnd::kStalemate;
    return pos.side_to_move() == kBlack ? GameEnd::kWhiteMates : GameEnd::kBlackMates;
  }
  if (is_threefold()) return GameEnd::kRepetition;
  if (pos.rule50() >= 100) return GameEnd::kFiftyMoves;
  if (pos.is_insufficient_material()) return GameEnd::kInsufficientMaterial;
  return GameEnd::kNone;
}

GameEnd EngineGame::end_after(Move m) {
  StateInfo st;
  position_->do_move(m, st);
  // end() looks for the current position in keys_, so the key is added for the call. The move must
  // be undone before returning, as st lives only in this function.
  keys_.push_back(position_->key());
  const GameEnd result = end();
  keys_.pop_back();
  position_->undo_move(m);
  return result;
}

}  // namespace corvane::engine
