#include "game/game_window.h"

namespace {

SilentWindow noWindow;
GameWindow* current = &noWindow;

}  // namespace

GameWindow& Window() { return *current; }
void SetGameWindow(GameWindow* window) { current = window ? window : &noWindow; }
