// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_folder.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/environment.h"

namespace corvane::platform {

std::string data_folder() {
  std::string base = ".";
  // A variable set to the empty text counts as unset; with neither usable, the path is relative to
  // the current folder.
  if (auto xdg = environment_variable("XDG_DATA_HOME"); xdg && !xdg->empty())
    base = *xdg;
  else if (auto home = environment_variable("HOME"); home && !home->empty())
    base = *home + "/.local/share";
  return base + "/corvane-chess";
}

bool make_folders(const std::string& path) {
  // Starting at 1 skips the leading slash of an absolute path: "/a/b" makes "/a", then "/a/b".
  for (std::string::size_type slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // EEXIST is also reported for a plain file, so the folder is confirmed here.
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace corvane::platform
