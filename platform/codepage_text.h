// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the 8-bit code page Windows-1252, and text files of such lines,
// written with CR LF line ends. Strings in the program are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::platform {

// Characters outside Windows-1252 become '?'.
std::string utf8_to_cp1252(std::string_view utf8);
std::string cp1252_to_utf8(std::string_view bytes);

// The first line of bytes, which must not be empty, taken off them with
// its line end: CR LF, LF or a lone CR (the line ends of the three families
// of systems). Taken until bytes are empty, the lines of a text whose last
// line end is its end come without an empty line after it.
std::string_view take_line(std::string_view& bytes);

// Why a file could not be read.
enum class FileReadFault {
  kUnreadable,       // missing, not permitted, or a read error
  kNotARegularFile,  // a folder, a pipe, a device: never opened for reading
  kTooLarge,         // more bytes than the reader was allowed
  kOutOfMemory,
};

// The raw bytes of the regular file at path, at most max_bytes of them.
// Only a regular file is read, so that a pipe cannot block the caller and
// a device cannot feed it without end.
std::variant<std::string, FileReadFault> read_text_file(const std::string& path, size_t max_bytes);

// Writes the raw byte lines, each ended by CR LF, under a temporary name in
// the same folder and renames it over path only when all of it is written,
// so that a failure leaves an existing file as it was. A symbolic link stays
// and its target is replaced; an existing file keeps its permission bits.
bool write_cp1252_lines_atomically(const std::string& path, const std::vector<std::string>& lines);

}  // namespace corvane::platform
