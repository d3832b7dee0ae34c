#include "core/records.h"

#include <array>

bool IsResultToken(std::string_view text) {
  static constexpr std::array<std::string_view, 7> kTokens = {
      "1-0", "0-1", "1/2-1/2", "1/2", "*", kDrawToken, "-"};
  for (auto token : kTokens)
    if (text == token) return true;
  return false;
}

MoveRec ResultMarker(std::string_view text) {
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
