// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/utf8_chars.h"

#include <cstdint>

namespace corvane::notation::utf8 {

namespace {

// Stray bytes travel as lone low surrogates, which valid UTF-8 never holds.
constexpr char32_t kStrayByteBase = 0xDC80;

// From decode only U+DD00 to U+DD7F of this range arise, because bytes below 0x80 decode as
// themselves.
bool is_stray_byte(char32_t c) { return c >= kStrayByteBase && c <= kStrayByteBase + 0xFF; }

// Length of the well-formed sequence starting at text[i], 0 if there is none.
size_t sequence_length(std::string_view text, size_t i, char32_t& decoded) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  size_t length;
  char32_t c;
  if (lead < 0x80) {
    decoded = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07;
  } else {
    // Continuation bytes, 0xC0 and 0xC1 (over-long forms only) and 0xF5 upwards (past U+10FFFF)
    // cannot lead a sequence.
    return 0;
  }
  // Checked before the loop, which would otherwise read past the end of a text cut off inside a
  // sequence.
  if (text.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Over-long forms, surrogates and values past U+10FFFF are not characters.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The bytes E0 80 80 pass the loop with c = 0, below the 0x800 that three bytes must reach, so
  // they are refused here.
  if (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  decoded = c;
  return length;
}

}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string chars;
  chars.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    const size_t length = sequence_length(text, i, c);
    if (length == 0) {
      // Only this byte is consumed, and the next one is tried as a new start: E2 82 41 gives
      // U+DD62, U+DD02 and "A".
      chars += kStrayByteBase + static_cast<uint8_t>(text[i]);
      ++i;
    } else {
      chars += c;
      i += length;
    }
  }
  return chars;
}

std::string encode(std::u32string_view chars) {
  std::string text;
  text.reserve(chars.size());
  for (char32_t c : chars) {
    // Tested first, since these values would otherwise take the three-byte branch and not return
    // to their single byte.
    if (is_stray_byte(c)) {
      text += static_cast<char>(c - kStrayByteBase);
    } else if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+20AC is split into 4, 6 and 6 bits here and becomes E2 82 AC.
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (c >> 18));
      text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

}  // namespace corvane::notation::utf8
