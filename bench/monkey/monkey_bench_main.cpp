// SPDX-License-Identifier: GPL-3.0-or-later
// monkey_bench [seed] [actions]: a long monkey run (seed 1 and 100000
// actions by default); the exit status is 1 when it found a fault.
#include <cstdio>
#include <cstdlib>

#include "tests/monkey/monkey.h"

int main(int argc, char** argv) {
  corvane::monkey::MonkeyOptions options{.seed = 1, .actions = 100000};
  if (argc > 1) options.seed = std::strtoull(argv[1], nullptr, 10);
  if (argc > 2) options.actions = std::strtol(argv[2], nullptr, 10);
  if (argc > 3 || options.actions <= 0) {
    std::fprintf(stderr, "usage: monkey_bench [seed] [actions]\n");
    return 2;
  }
  // Qt's own arguments are not expected here.
  int qt_argc = 1;
  corvane::monkey::run_monkey(qt_argc, argv, options);
}
