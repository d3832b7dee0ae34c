// SPDX-License-Identifier: GPL-3.0-or-later
// corvane-uci: the engine as a standard UCI engine on standard input and output.
#include <iostream>

#include "engine/uci/uci_session.h"

int main() {
  std::ios::sync_with_stdio(false);
  corvane::engine::run_uci(std::cin, std::cout);
  return 0;
}
