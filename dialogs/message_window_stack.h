// The loaded message windows. A window is loaded on first use and unloaded
// when its box closes, so that every box starts from the designed window. A
// box opened while another is on screen gets a window of its own on top.
//
// The stack is the one message window every message box instance shares, so
// it lives here, for the whole program, rather than in any one box.
#pragma once

class QWidget;

namespace corvane::dialogs {

class MessageWindow;

// The window every later box is kept above (the program's main window).
void set_message_window_owner(QWidget* owner);

// The window on top, loading a fresh one when there is none.
MessageWindow& current_message_window();

// The window for a new box: the loaded one, or a fresh one on top when the
// loaded one is already on screen (a box opened from within another box).
MessageWindow& message_window_for_new_box();

// Unloads the window: the next use loads a fresh one.
void unload_message_window(MessageWindow& window);

// Whether a window is loaded.
bool message_window_loaded();

}  // namespace corvane::dialogs
