/*
 * Builds the help text as one string literal, joined at compile time.
 */
#include "main_window/welcome_text.h"

namespace corvane::main_window {

std::string welcome_text() {
  // CORVANE_SIGNATURE must expand to a string literal, because it is joined to the text merely by
  // standing next to it.
  return "Welcome to Corvane Chess!\n"
         "\n"
         "You play against the computer. Move a piece by clicking it and then its "
         "target square, or drag it there with the mouse.\n"
         "\n"
         "The Moves menu and the toolbar below the board step through the game, and "
         "from any earlier position you can play on. The Game menu starts new games "
         "and saves and loads them; the Options menu sets the zoom, the computer's "
         "strength and the piece your pawns promote to.\n"
         "\n"
         "  Good luck. Have a fun.\n"
         "\n" CORVANE_SIGNATURE;
}

}  // namespace corvane::main_window
