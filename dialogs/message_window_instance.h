// The loaded message window: created on first use, unloaded when its box
// closes, so that every box starts from the designed window.
#pragma once

class FrmMsg;
class QWidget;

// The window every later box is kept above (the program's main window).
void SetMessageWindowOwner(QWidget* owner);

// The loaded window, loading a fresh one when there is none.
FrmMsg& MessageWindow();

// Makes ready the window for a new box: the loaded one, or a fresh one on top
// when the loaded one is already on screen (a box opened from within another
// box); returns true in that second case.
bool LoadMessageWindowForNewBox();

// Unloads the window: the next use loads a fresh one.
void UnloadMessageWindow(FrmMsg& window);

// Whether a window is loaded.
bool MessageWindowLoaded();
