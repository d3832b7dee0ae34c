// SPDX-License-Identifier: GPL-3.0-or-later
// Move and position texts are UTF-8, but their readers count characters, not
// bytes: the draw token "˝-˝" is three characters. These two functions turn a
// text into its characters and back without loss.
#pragma once

#include <string>
#include <string_view>

namespace corvane::notation::utf8 {

// The characters of text. A byte that does not start a valid UTF-8 sequence
// becomes one character of its own (U+DC80 + byte), which encode turns back
// into that byte, so any byte string survives decode and encode unchanged.
std::u32string decode(std::string_view text);

// The UTF-8 text of chars; the reverse of decode.
std::string encode(std::u32string_view chars);

}  // namespace corvane::notation::utf8
