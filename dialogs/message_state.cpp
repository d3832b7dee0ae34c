/*
 * Defines the one MsgBox object that the header declares extern.
 */
#include "dialogs/message_state.h"

MessageBoxState MsgBox;
