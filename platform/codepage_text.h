// Text in the 8-bit code page Windows-1252, and text files of such lines,
// written with CR LF line ends. Strings in the program are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::platform {

// Characters outside Windows-1252 become '?'.
std::string utf8_to_cp1252(std::string_view utf8);
std::string cp1252_to_utf8(std::string_view bytes);

// The lines of the bytes, each ended by CR LF, LF or a lone CR (the line
// ends of the three families of systems); a line end at the very end adds no
// empty line.
std::vector<std::string> split_lines(std::string_view bytes);

// The file's lines as raw bytes, split as above; nullopt when the file
// cannot be opened or read.
std::optional<std::vector<std::string>> read_cp1252_lines(const std::string& path);
// Writes the raw byte lines, each ended by CR LF, under a temporary name in
// the same folder and renames it over path only when all of it is written,
// so that a failure leaves an existing file as it was. A symbolic link stays
// and its target is replaced; an existing file keeps its permission bits.
bool write_cp1252_lines_atomically(const std::string& path, const std::vector<std::string>& lines);

}  // namespace corvane::platform
