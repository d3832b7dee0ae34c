// SPDX-License-Identifier: GPL-3.0-or-later
// What the game as it is played (its clocks, its opponent, its keeping in
// the games file; PlaySession in play_session.h) adds to the control's
// steps. The control calls these at each; the defaults add nothing, so a
// control without a session plays as it always has.
#pragma once

namespace corvane::game {

class PlayHooks {
 public:
  virtual ~PlayHooks() = default;
  // A new game begins, before the engine is told of it.
  virtual void game_begins() {}
  // The engine is about to be sent the user's move or "go" (after "sync").
  virtual void engine_about_to_move() {}
  // A move was written into the record (the user's or the engine's), before
  // it is applied to the position.
  virtual void move_committed() {}
  // The board was rebuilt to the position after ply half-moves.
  virtual void position_replayed(int /*ply*/) {}
  // The game has ended (its game-over flag set), before the user is told.
  virtual void game_ended() {}
  // Whether the user's move may be played now.
  virtual bool user_may_move() { return true; }
};

}  // namespace corvane::game
