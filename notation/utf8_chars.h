// Move and position texts are UTF-8, but their readers count characters, not
// bytes: the draw token "˝-˝" is three characters. These two functions turn a
// text into its characters and back without loss.
#pragma once

#include <string>
#include <string_view>

namespace Utf8Chars {

// The characters of text. A byte that does not start a valid UTF-8 sequence
// becomes one character of its own (U+DC80 + byte), which Encode turns back
// into that byte, so any byte string survives Decode and Encode unchanged.
std::u32string Decode(std::string_view text);

// The UTF-8 text of chars; the reverse of Decode.
std::string Encode(std::u32string_view chars);

}  // namespace Utf8Chars
