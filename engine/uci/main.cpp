// corvane-uci: the engine as a standard UCI engine on standard input and output.
#include <iostream>
#include <string>

#include "engine/uci/uci_session.h"

int main() {
  std::ios::sync_with_stdio(false);
  corvane::engine::UciSession session(std::cout);
  for (std::string line; std::getline(std::cin, line);)
    if (!session.handle(line)) break;
  return 0;
}
