// The two moving pictures over the static board: a move sliding from its
// origin to its destination, and the piece following the pointer while the
// user drags it. Both repaint only the rectangle that changed and keep the
// window alive by processing its messages.
#pragma once

#include <cstdint>
#include <functional>

#include "core/records.h"

// Slides the piece of position's origin square to the destination, 50 ms
// per square along the longer axis, then redraws. position is the position
// before the move (Game.CurrentPosition already holds the one after it).
// Castling slides the king only. Frames stand at least 10 ms apart; the
// window's messages are handled in between. Unless keepMarks, the move's origin becomes
// the selection and its destination the last-move mark.
void AnimateMove(const BoardPosition& position, const MoveRec& move, Truth keepMarks);

// The drag loop: the piece Game.pieceMov follows the pointer until the drag
// ends (Game.pieceMov cleared by the release, the right button or a move
// attempt). X0, Y0: board pixels of the press. Waits for the next window
// message while the pointer stands still.
void MovePiece(int16_t Button, int16_t Shift, float X0, float Y0);

// The millisecond clock the animation reads; null restores the system's.
void SetAnimationTickSource(std::function<uint32_t()> ticks);
