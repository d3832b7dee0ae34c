// The rules services: the program knows no chess rules of its own and asks
// the engine library. Without the library every legal-move list is empty and
// no king is in check.
#pragma once

#include "core/records.h"

// Every legal move of the side (black true: Black) in position, in the
// library's order. The side need not be the position's side to move.
MoveList GetLegalMoves(const BoardPosition& position, Truth black);

// Non-zero when the side's king stands attacked in position.
Truth KingInCheck(const BoardPosition& position, Truth black);
