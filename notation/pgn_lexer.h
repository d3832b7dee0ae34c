// SPDX-License-Identifier: GPL-3.0-or-later
// The tokens of PGN text, with the line each starts on. Comments ("{...}",
// "; ..." to the line's end) are passed over unless the lexer is asked to
// keep them; escape lines ("%" in the first column) always are, and so is a
// UTF-8 byte order mark at the start; a no-break space counts as a blank.
#pragma once

#include <string>
#include <string_view>

namespace corvane::notation {

enum class PgnTokenKind {
  kSymbol,  // a move, a move number, a result, a tag name: letters, digits and
            // "_+#=:-/"; also the null move "--"
  kString,  // a tag value, its escapes \" and \\ undone
  kLeftBracket,
  kRightBracket,
  kLeftParen,
  kRightParen,
  kPeriod,
  kAsterisk,
  kAnnotation,  // "$12", "!", "?!" and the like, and "e.p."
  kComment,     // text: a comment's, without its braces or ";" (when kept)
  kEnd,
  kFault,  // text: why the text is not PGN
};

struct PgnToken {
  PgnTokenKind kind = PgnTokenKind::kEnd;
  std::string text;
  int line = 1;
};

// The null move of analysis, a side passing its turn: a kSymbol of its own.
inline constexpr std::string_view kPgnNullMove = "--";

// PGN's limit for a symbol and for a tag value.
inline constexpr size_t kPgnTokenLimit = 255;

class PgnLexer {
 public:
  enum class Comments { kPassedOver, kKept };

  explicit PgnLexer(std::string_view text, Comments comments = Comments::kPassedOver);

  // The next token; kEnd at the end of the text and from then on. A kFault
  // ends the reading: what comes after it is not defined. Bytes below 32
  // other than blanks and line ends are faults anywhere, so are bytes above
  // 127 outside comments and tag values, the no-break space excepted.
  PgnToken next();

 private:
  // Passes over blanks, line ends, escape lines and comments, and stops at
  // a comment that is kept, giving it; a fault when a comment is not closed
  // or holds a control byte.
  bool skip_space(PgnToken& stop);
  PgnToken string_token();
  PgnToken symbol_token();
  PgnToken fault(std::string reason, int line) const;
  bool at_line_start() const;

  std::string_view text_;
  bool keep_comments_ = false;
  size_t at_ = 0;
  int line_ = 1;
};

}  // namespace corvane::notation
