// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/documentation_page.h"

#include <filesystem>

namespace corvane::main_window {

// Chooses between two places by looking at the disk: the build tree's page wins only if the
// installed one is missing; the error_code argument turns a failed lookup into "no" instead of an
// exception.
std::string documentation_page(const std::string& program_folder) {
  const std::string installed = program_folder + "../../share/doc/corvane-chess/README.html";
  const std::string built = program_folder + "../doc/README.html";
  std::error_code error;
  if (!std::filesystem::is_regular_file(installed, error) &&
      std::filesystem::is_regular_file(built, error))
    return built;
  return installed;
}

}  // namespace corvane::main_window
