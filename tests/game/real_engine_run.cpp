// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/game/real_engine_run.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/engine_library.h"
#include "platform/module_loader.h"
#include "platform/settings_store.h"

bool real_engine_built() {
  void* library = corvane::platform::load_module(corvane::core::engine_library::library_path());
  // The null test comes first so that no function is looked up in a library that failed to load; a
  // library that loads but lacks corvane_EngineStart also counts as not built.
  return library && corvane::platform::module_function(library, "corvane_EngineStart");
}

void prepare_real_engine_run(const char* name, unsigned seconds, const char* level) {
  alarm(seconds);  // a hung engine ends the child instead of the test run
  // The process id keeps children that run at the same time from sharing one folder.
  const auto config =
      std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
  // Set before write_setting below, so that the level goes into this run's own store.
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  setenv("NUMBER_OF_PROCESSORS", "2", 1);
  corvane::platform::write_setting("Corvane Chess", "Settings", "Level", level);
}
