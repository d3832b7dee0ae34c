// Text in the 8-bit code page Windows-1252, and text files of such lines
// ended by CR LF. Strings in the program are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Characters outside Windows-1252 become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

// The file's lines as raw bytes, without their CR LF or LF; nullopt when the
// file cannot be opened or read.
std::optional<std::vector<std::string>> ReadCp1252Lines(const std::string& path);
// Writes the raw byte lines, each ended by CR LF, under a temporary name in
// the same folder and renames it over path only when all of it is written,
// so that a failure leaves an existing file as it was.
bool WriteCp1252LinesAtomically(const std::string& path, const std::vector<std::string>& lines);

}  // namespace Platform
