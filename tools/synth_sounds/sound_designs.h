// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sounds, each short and soft: a wooden click for a move, a
// sharper double click for a capture, a two-note chime for a check, a
// short rising phrase for the game's end and two soft beeps for low time.
#pragma once

#include "wav_file.h"

Samples MoveSound();
Samples CaptureSound();
Samples CheckSound();
Samples GameEndSound();
Samples LowTimeSound();
