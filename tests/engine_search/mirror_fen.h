// SPDX-License-Identifier: GPL-3.0-or-later
// A test helper for the evaluations' colour symmetry.
#pragma once

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::engine {

// The same position with the board turned round and the colours swapped.
inline std::string mirror_fen(const std::string& fen) {
  std::istringstream in(fen);
  std::string board, side, castling, ep, rest;
  in >> board >> side >> castling >> ep;
  // The remainder is read with its leading space, for example " 0 1", so the return can append it
  // straight after the en passant square.
  std::getline(in, rest);
  std::vector<std::string> ranks;
  std::stringstream bs(board);
  // Inserting at the front puts rank 1 first while each rank keeps its files, so a piece on a2
  // lands on a7.
  for (std::string r; std::getline(bs, r, '/');) ranks.insert(ranks.begin(), r);
  std::string mirrored;
  for (size_t i = 0; i < ranks.size(); ++i) {
    for (char& c : ranks[i])
      if (std::isalpha(static_cast<unsigned char>(c)))
        c = std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c))
                                                        : char(std::toupper(c));
    mirrored += (i ? "/" : "") + ranks[i];
  }
  std::string rights;
  for (char c : castling)
    rights += c == '-'                                      ? '-'
              : std::isupper(static_cast<unsigned char>(c)) ? char(std::tolower(c))
                                                            : char(std::toupper(c));
  // Swapping the case turns KQkq into kqKQ; sorting by place in "KQkq-" restores the usual order.
  std::sort(rights.begin(), rights.end(), [](char a, char b) {
    auto rank = [](char c) { return std::string("KQkq-").find(c); };
    return rank(a) < rank(b);
  });
  // The file stays and the rank flips: f6 becomes f3, and a3 becomes a6.
  if (ep != "-") ep[1] = ep[1] == '3' ? '6' : '3';
  return mirrored + (side == "w" ? " b " : " w ") + rights + " " + ep + rest;
}

}  // namespace corvane::engine
