// SPDX-License-Identifier: GPL-3.0-or-later
// A few thousand random actions with a fixed seed; fails on the first fault.
#include "tests/monkey/monkey.h"

int main(int argc, char** argv) {
  corvane::monkey::run_monkey(argc, argv, {.seed = 20261219, .actions = 3000});
}
