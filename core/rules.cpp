#include "core/rules.h"

#include "core/engine_library.h"

MoveList GetLegalMoves(const BoardPosition& position, Truth black) {
  // Zeroed first: a library that cannot be called leaves a count of 0.
  MoveList list{};
  EngineLibrary::GetMove(&position, IsTrue(black) ? 1 : 0, &list);
  return list;
}

Truth KingInCheck(const BoardPosition& position, Truth black) {
  return static_cast<Truth>(EngineLibrary::KingAttacked(&position, IsTrue(black) ? -1 : 0));
}
