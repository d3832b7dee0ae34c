/*
 * Hands out references to two function-local statics, each built on first use.
 */
#include "game/game_state.h"

namespace corvane::game {

Game& current_game() {
  static Game game;
  return game;
}

EngineSession& engine_session() {
  static EngineSession session;
  return session;
}

}  // namespace corvane::game
