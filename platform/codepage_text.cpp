// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/codepage_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>

namespace corvane::platform {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five
// unassigned bytes, which read as U+FFFD.
constexpr char16_t kHighTable[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at i, advancing i; a malformed byte decodes
// as U+FFFD and is skipped alone.
char32_t next_utf8(std::string_view s, size_t& i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = length == 1 ? b : b & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    unsigned char cont = static_cast<unsigned char>(s[i + k]);
    if ((cont & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (cont & 0x3F);
  }
  i += length;
  return c;
}

// The file a save to path replaces: path itself, or the file at the end of
// its chain of symbolic links (which need not exist yet).
std::string link_target(const std::string& path) {
  std::filesystem::path target = path;
  std::error_code error;
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.string();
}

// The permission bits of the file being replaced; a new file gets the usual
// ones (mkstemp makes its file private).
mode_t permissions_for(const std::string& target) {
  struct stat old {};
  if (stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Makes the rename itself durable. The new file is in place by then, so a
// folder that cannot be synced does not make the save a failure.
void sync_folder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string utf8_to_cp1252(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = next_utf8(utf8, i);
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += static_cast<char>(c);
      continue;
    }
    char byte = '?';
    for (int k = 0; k < 32; ++k)
      if (kHighTable[k] != 0 && kHighTable[k] == c) byte = static_cast<char>(0x80 + k);
    out += byte;
  }
  return out;
}

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    char32_t c = b;
    if (b >= 0x80 && b < 0xA0) c = kHighTable[b - 0x80] ? kHighTable[b - 0x80] : 0xFFFD;
    append_utf8(out, c);
  }
  return out;
}

std::string_view take_line(std::string_view& bytes) {
  const size_t end = bytes.find_first_of("\r\n");
  const std::string_view line = bytes.substr(0, end);
  if (end == std::string_view::npos) {
    bytes = {};
  } else {
    const bool cr_lf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (cr_lf ? 2 : 1));
  }
  return line;
}

std::variant<std::string, FileReadFault> read_text_file(const std::string& path, size_t max_bytes) {
  // Asked first without opening: opening a device may already act on it.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return FileReadFault::kUnreadable;
  if (!S_ISREG(st.st_mode)) return FileReadFault::kNotARegularFile;
  // Non-blocking, and asked again, in case path was replaced by a pipe since.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FileReadFault::kUnreadable;
  const auto fault = [fd](FileReadFault why) {
    close(fd);
    return why;
  };
  if (fstat(fd, &st) != 0) return fault(FileReadFault::kUnreadable);
  if (!S_ISREG(st.st_mode)) return fault(FileReadFault::kNotARegularFile);
  if (static_cast<unsigned long long>(st.st_size) > max_bytes)
    return fault(FileReadFault::kTooLarge);

  std::string bytes;
  try {
    // One byte more than allowed tells a file that has grown since.
    bytes.resize(std::min<size_t>(static_cast<size_t>(st.st_size), max_bytes) + 1);
    size_t done = 0;
    for (;;) {
      const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return fault(FileReadFault::kUnreadable);
      if (n == 0) break;
      done += static_cast<size_t>(n);
      if (done > max_bytes) return fault(FileReadFault::kTooLarge);
      if (done == bytes.size()) bytes.resize(std::min(2 * bytes.size(), max_bytes + 1));
    }
    bytes.resize(done);
  } catch (const std::bad_alloc&) {
    return fault(FileReadFault::kOutOfMemory);
  }
  close(fd);
  return bytes;
}

bool write_cp1252_lines_atomically(const std::string& path, const std::vector<std::string>& lines) {
  const std::string target = link_target(path);
  const std::string folder = target.substr(0, target.rfind('/') + 1);
  if (target.size() == folder.size()) return false;
  // A short name, so that any name the folder accepts can be saved.
  std::string temp = folder + ".save-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, permissions_for(target)) == 0;
  for (const auto& line : lines) {
    const std::string bytes = line + "\r\n";
    for (size_t done = 0; ok && done < bytes.size();) {
      const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0)
        ok = false;
      else
        done += static_cast<size_t>(n);
    }
  }
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  sync_folder(folder);
  return true;
}

}  // namespace corvane::platform
