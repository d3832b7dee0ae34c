// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/welcome_text.h"

namespace corvane::main_window {

// Supplies the help panel's two texts, one with plain line breaks and one as HTML. Both are fixed
// wording, not read from the menus or their shortcuts, so a changed key or entry must be changed
// here too. The signature macro must expand to a string literal, since it is joined to the text by
// adjacency.
std::string welcome_text() {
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

// Turns each pair of key and command into one table row, in the order listed, then adds a closing
// paragraph.
std::string keys_text() {
  // The first rows are short: the "Back" button stands beside them.
  const char* const rows[][2] = {
      {"Ctrl+N", "New Game as White"},
      {"Ctrl+O", "Load Game"},
      {"Ctrl+Shift+S", "Save Game"},
      {"Ctrl+V", "Paste a position or a PGN game"},
      {"Ctrl+Q", "Quit"},
      {"Left, Ctrl+B", "Back up one move"},
      {"Right, Ctrl+F", "Forward one move"},
      {"Home, Ctrl+S", "Back to start"},
      {"End, Ctrl+E", "Forward to end"},
      {"Ctrl+M", "Move now"},
      {"Ctrl+H", "Stop thinking"},
      {"Ctrl+I", "Hint: your best move, framed"},
      {"Ctrl+R", "Flip board"},
      {"Ctrl+L", "Move list: click a move to go there"},
  };
  std::string text = "<table cellspacing=0 cellpadding=0>";
  // The strings go into the HTML unescaped, so a row containing an ampersand or angle bracket
  // would have to be written with entities.
  for (const auto& [keys, command] : rows)
    text += std::string("<tr><td style='padding-right:8px'>") + keys + "</td><td>" + command +
            "</td></tr>";
  return text +
         "</table><p style='margin-top:2px'>F1: this help. Ctrl+Shift+N: a game on the "
         "clock. Right button: drops a selection. Options: <i>Legal-move dots</i> where it "
         "may go, <i>Ponder</i> on your time.</p>";
}

}  // namespace corvane::main_window
