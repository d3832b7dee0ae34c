// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records.h"

#include <array>

bool is_result_token(std::string_view text) {
  static constexpr std::array<std::string_view, 7> kTokens = {"1-0", "0-1",      "1/2-1/2", "1/2",
                                                              "*",   kDrawToken, "-"};
  // Whole texts are compared, so "1/2" matches its own entry and "1-0 " with a trailing blank
  // matches none.
  for (auto token : kTokens)
    if (text == token) return true;
  return false;
}

MoveRec result_marker(std::string_view text) {
  // Zeroed first, so the squares and castle field stay 0.
  MoveRec m{};
  if (text == "1-0")
    m.promo = 250;
  else if (text == "0-1" || text == "1/2-1/2" || text == "1/2" || text == kDrawToken)
    m.promo = 251;
  else if (text == "-")
    m.promo = 252;
  else if (text == "*")
    m.promo = 253;
  return m;
}

bool same_move(const MoveRec& a, const MoveRec& b) {
  // When either record castles, squares are ignored: castle 1 against 0 differs even if all other
  // fields agree.
  if (a.castle != 0 || b.castle != 0) return a.castle == b.castle;
  return a.fromX == b.fromX && a.fromY == b.fromY && a.toX == b.toX && a.toY == b.toY &&
         a.promo == b.promo && a.epX == b.epX && a.epY == b.epY;
}
