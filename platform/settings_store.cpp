#include "platform/settings_store.h"

#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/environment.h"

namespace Platform {
namespace {

// The store is an INI file: "[section]" lines, then "key=value" lines.
struct Entry {
  std::string section, key, value;
};

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string ConfigFolder() {
  if (auto xdg = EnvironmentVariable("XDG_CONFIG_HOME"); xdg && !xdg->empty()) return *xdg;
  if (auto home = EnvironmentVariable("HOME"); home && !home->empty()) return *home + "/.config";
  return ".";
}

// "Corvane Chess" keeps its settings in the folder "corvane-chess".
std::string AppFolder(const std::string& app) {
  std::string name;
  for (char c : app) name += (c == ' ') ? '-' : static_cast<char>(std::tolower(c));
  return ConfigFolder() + "/" + name;
}

std::string StorePath(const std::string& app) { return AppFolder(app) + "/settings.ini"; }

std::vector<Entry> ReadStore(const std::string& app) {
  std::vector<Entry> entries;
  std::ifstream in(StorePath(app));
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
    } else if (auto eq = line.find('='); eq != std::string::npos) {
      entries.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
  }
  return entries;
}

void WriteStore(const std::string& app, const std::vector<Entry>& entries) {
  std::string folder = AppFolder(app);
  mkdir(ConfigFolder().c_str(), 0700);
  mkdir(folder.c_str(), 0700);
  std::vector<std::string> sections;
  for (const auto& e : entries) {
    bool known = false;
    for (const auto& s : sections) known = known || SameName(s, e.section);
    if (!known) sections.push_back(e.section);
  }
  std::ostringstream text;
  for (const auto& s : sections) {
    text << '[' << s << "]\n";
    for (const auto& e : entries)
      if (SameName(e.section, s)) text << e.key << '=' << e.value << '\n';
  }
  std::string path = StorePath(app), temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << text.str();
    if (!out.flush()) return;
  }
  std::rename(temp.c_str(), path.c_str());
}

}  // namespace

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& def) {
  for (const auto& e : ReadStore(app))
    if (SameName(e.section, section) && SameName(e.key, key)) return e.value;
  return def;
}

void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value) {
  // Keys and values stay on one line of the file.
  if (key.find_first_of("=\r\n[]") != std::string::npos ||
      value.find_first_of("\r\n") != std::string::npos)
    return;
  auto entries = ReadStore(app);
  bool replaced = false;
  for (auto& e : entries) {
    if (SameName(e.section, section) && SameName(e.key, key)) {
      e.value = value;
      replaced = true;
    }
  }
  if (!replaced) entries.push_back({section, key, value});
  WriteStore(app, entries);
}

std::string SettingsFilePath() { return StorePath("Corvane Chess"); }

}  // namespace Platform
