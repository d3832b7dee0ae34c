// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the tests that drive the engine loop through the
// library's exports: every test starts from the same game and settings and
// ends with no breach of the export contract seen.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine_driver.h"

class EngineLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    // Whatever the test before left running, "new" ends it silently; every
    // test starts from the same settings.
    play({"new", "ponder off", "skill 100 1", "mt = 1", "hash=48M", "hashp=8M"});
    engine.take_faults();
  }
  void TearDown() override { EXPECT_THAT(engine.take_faults(), testing::IsEmpty()); }

  // Sends the lines, waits until the engine is idle, returns what it printed.
  std::vector<std::string> play(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) engine.send(line);
    engine.run_until_idle();
    return take_output();
  }

  // What the engine did, and the lines it printed, since the last take.
  std::vector<EngineEvent> take_events() {
    std::vector<EngineEvent> events = engine.events();
    engine.clear_events();
    return events;
  }
  std::vector<std::string> take_output() {
    std::vector<std::string> out = engine.output();
    engine.clear_events();
    return out;
  }

  EngineDriver& engine = EngineDriver::instance();
};
