// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/utf8_chars.h"

#include <gtest/gtest.h>

#include <string>

using namespace corvane::notation;

namespace {

// Decodes byte strings into 32-bit characters and encodes them again, expecting the same bytes
// back even where the input is not valid UTF-8.
TEST(Utf8Chars, CountsCharactersAndKeepsStrayBytes) {
  struct Case {
    const char* name;
    std::string text;
    size_t characters;
  };
  const Case cases[] = {
      {"ascii", "e2-e4", 5},
      {"draw token", "\xCB\x9D-\xCB\x9D", 3},
      {"four-byte character", "\xF0\x9F\x99\x82", 1},
      {"stray continuation byte",
       "a\x9D"
       "b",
       3},
      {"cut-off sequence", "\xCB", 1},
      {"over-long slash", "\xC0\xAF", 2},
      {"encoded surrogate", "\xED\xA0\x80", 3},
      {"zero byte", std::string("a\0b", 3), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u32string chars = utf8::decode(c.text);
    // Each byte outside a valid sequence counts as one character, so the two bytes of the
    // over-long slash give 2.
    EXPECT_EQ(chars.size(), c.characters);
    EXPECT_EQ(utf8::encode(chars), c.text);
  }
}

}  // namespace
