// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_store.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/environment.h"
#include "platform/program_title.h"

namespace corvane::platform {
namespace {

// The store is an INI file: "[section]" lines, then "key=value" lines. A
// line that is neither (a comment, a blank line, a stray word) is kept as it
// stands, in its place, so that a write never loses what it did not read.
struct Line {
  std::string section;  // the section the line stands in
  std::string key, value;
  std::string text;  // the whole line when it is not a key
  bool is_entry = false;
  bool is_header = false;
};

bool same_name(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string config_folder() {
  if (auto xdg = environment_variable("XDG_CONFIG_HOME"); xdg && !xdg->empty()) return *xdg;
  if (auto home = environment_variable("HOME"); home && !home->empty()) return *home + "/.config";
  return ".";
}

// "Corvane Chess" keeps its settings in the folder "corvane-chess".
std::string app_folder(const std::string& app) {
  std::string name;
  for (char c : app) name += (c == ' ') ? '-' : static_cast<char>(std::tolower(c));
  return config_folder() + "/" + name;
}

std::string store_path(const std::string& app) { return app_folder(app) + "/settings.ini"; }

// Creates the folder and every missing folder above it.
bool make_folders(const std::string& path) {
  for (std::string::size_type slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

std::vector<Line> read_store(const std::string& app) {
  std::vector<Line> lines;
  std::ifstream in(store_path(app));
  std::string text, section;
  while (std::getline(in, text)) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    Line line;
    line.text = text;
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
      section = text.substr(1, text.size() - 2);
      line.is_header = true;
    } else if (auto eq = text.find('='); eq != std::string::npos) {
      line.key = text.substr(0, eq);
      line.value = text.substr(eq + 1);
      line.is_entry = true;
    }
    line.section = section;
    lines.push_back(line);
  }
  return lines;
}

std::string store_text(const std::vector<Line>& lines) {
  std::ostringstream text;
  for (const auto& line : lines)
    text << (line.is_entry ? line.key + '=' + line.value : line.text) << '\n';
  return text.str();
}

// Writes the whole store to a temporary file beside it and renames that over
// the store, so that a failed write leaves the old store and no leftovers.
void write_store(const std::string& app, const std::vector<Line>& lines) {
  if (!make_folders(app_folder(app))) return;
  const std::string path = store_path(app), temp = path + ".tmp";
  bool written = false;
  {
    std::ofstream out(temp, std::ios::trunc);
    out << store_text(lines);
    written = static_cast<bool>(out.flush());
  }
  if (!written || std::rename(temp.c_str(), path.c_str()) != 0) ::unlink(temp.c_str());
}

// Inserts an entry at the end of its section, adding the section when the
// store has none of that name.
void add_entry(std::vector<Line>& lines, const std::string& section, const std::string& key,
               const std::string& value) {
  Line entry;
  entry.key = key;
  entry.value = value;
  entry.is_entry = true;
  entry.section = section;
  auto end_of_section = lines.end();
  bool found = false;
  for (auto it = lines.begin(); it != lines.end(); ++it)
    if (same_name(it->section, section) && (it->is_header || it->is_entry)) {
      end_of_section = it + 1;
      found = true;
    }
  if (!found) {
    Line header;
    header.text = '[' + section + ']';
    header.section = section;
    header.is_header = true;
    lines.push_back(header);
    end_of_section = lines.end();
  }
  lines.insert(end_of_section, entry);
}

}  // namespace

std::string read_setting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& fallback) {
  for (const auto& line : read_store(app))
    if (line.is_entry && same_name(line.section, section) && same_name(line.key, key))
      return line.value;
  return fallback;
}

void write_setting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) {
  // Keys and values stay on one line of the file.
  if (key.find_first_of("=\r\n[]") != std::string::npos ||
      value.find_first_of("\r\n") != std::string::npos)
    return;
  auto lines = read_store(app);
  bool replaced = false;
  for (auto& line : lines) {
    if (line.is_entry && same_name(line.section, section) && same_name(line.key, key)) {
      line.value = value;
      replaced = true;
    }
  }
  if (!replaced) add_entry(lines, section, key, value);
  write_store(app, lines);
}

std::string settings_file_path() { return store_path(kProgramTitle); }

}  // namespace corvane::platform
