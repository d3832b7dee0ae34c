/*
 * Keeps the current window pointer non-null: passing null puts the do-nothing window back.
 */
#include "game/game_window.h"

namespace corvane::game {

namespace {

SilentWindow noWindow;
GameWindow* current = &noWindow;

}  // namespace

GameWindow& game_window() { return *current; }
void set_game_window(GameWindow* window) { current = window ? window : &noWindow; }

}  // namespace corvane::game
