/*
 * Defines Game, the one global GameState object shared across the program.
 */
#include "core/game_state.h"

GameState Game;
