// What the message box class and the message window share, one copy for the
// whole program.
#pragma once

#include <QString>
#include <cstdint>

#include "core/records.h"

// Codes of the button that closed the last message box.
enum PressedButtonCode : uint8_t {
  kPressedNone = 0,
  kPressedOk = 1,
  kPressedYes = 2,
  kPressedNo = 3,
  kPressedCancel = 4,
};

struct MessageBoxState {
  // kTrue while a message box is prepared or shown, kFalse while an input box is.
  Truth IsMessageBox = kFalse;
  // The arrangement in use: 1 OK, 2 two buttons, 3 three buttons (the input box uses 2).
  uint8_t ButtonSet = 0;
  uint8_t PressedButton = kPressedNone;
  // The text handed back by the last input box.
  QString InputResult;
};

extern MessageBoxState MsgBox;
