// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/pgn_lexer.h"

namespace corvane::notation {
namespace {

// Cuts PGN text into tokens, one for each call of next(). next() first lets skip_space() pass over
// what lies between tokens, then tells the kind from the first character and leaves tag values to
// string_token() and words to symbol_token(). They all move the same offset at_ forward, while
// line_ rises only where skip_space() passes a line end. Trouble comes back as a kFault token
// whose text is the reason, and the caller must stop there.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSymbolCharacters = "_+#=:-/";
constexpr std::string_view kUtf8NoBreakSpace = "\xC2\xA0";
constexpr char kLatin1NoBreakSpace = '\xA0';
// What some write after an en-passant capture ("exd6 e.p."): an annotation.
constexpr std::string_view kEnPassantMark = "e.p.";

bool is_alphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool is_symbol_character(char c) {
  return is_alphanumeric(c) || kSymbolCharacters.find(c) != std::string_view::npos;
}
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
// The cast matters where char is signed: a byte such as 0xE9 would be negative there, count as
// below ' ' and turn accented text in comments and tag values into a fault.
bool is_control(char c) { return static_cast<unsigned char>(c) < ' ' && c != '\n' && !is_blank(c); }

// Text copied from web pages puts a no-break space (U+00A0) between a move
// number and its move: in UTF-8 it is C2 A0, in Latin-1 and Windows-1252
// the lone byte A0. Its length there, or 0.
size_t no_break_space_at(std::string_view text, size_t at) {
  // substr() shortens at the end of the text, so a C2 as the last byte compares unequal; text[at]
  // below needs "at" to lie inside the text.
  if (text.substr(at, kUtf8NoBreakSpace.size()) == kUtf8NoBreakSpace)
    return kUtf8NoBreakSpace.size();
  return text[at] == kLatin1NoBreakSpace ? 1 : 0;
}

std::string shown(char c) {
  if (c > ' ' && c < 127) return std::string("the character '") + c + "'";
  if (is_control(c)) return "a control character (binary data?)";
  return "a character that is not ASCII";
}

}  // namespace

PgnLexer::PgnLexer(std::string_view text, Comments comments)
    : text_(text), keep_comments_(comments == Comments::kKept) {
  if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) at_ = kByteOrderMark.size();
}

PgnToken PgnLexer::fault(std::string reason, int line) const {
  return {PgnTokenKind::kFault, std::move(reason), line};
}

// The place just after a byte order mark counts too, so a "%" line that opens such a file is still
// an escape line although at_ is 3 there and not 0.
bool PgnLexer::at_line_start() const {
  return at_ == 0 || text_[at_ - 1] == '\n' ||
         (at_ == kByteOrderMark.size() && text_.substr(0, at_) == kByteOrderMark);
}

// True leaves at_ on a token's first character or at the end of the text. False means that stop
// holds a fault or a kept comment, which next() hands on as it is.
bool PgnLexer::skip_space(PgnToken& stop) {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == '\n') {
      ++line_;
      ++at_;
    } else if (is_blank(c)) {
      ++at_;
    } else if (const size_t length = no_break_space_at(text_, at_)) {
      at_ += length;
    } else if (c == ';' || (c == '%' && at_line_start())) {
      const size_t start = at_ + 1;
      // The line end is found but not consumed: the outer loop meets the '\n' next and counts it.
      // With CRLF line ends the '\r' is a blank, so it stays in the text of a kept ";" comment.
      const size_t end = text_.find('\n', at_);
      const size_t line_end = end == std::string_view::npos ? text_.size() : end;
      for (; at_ < line_end; ++at_)
        if (is_control(text_[at_])) {
          stop = fault("a comment holds " + shown(text_[at_]), line_);
          return false;
        }
      if (c == ';' && keep_comments_) {
        stop = {PgnTokenKind::kComment, std::string(text_.substr(start, at_ - start)), line_};
        return false;
      }
    } else if (c == '{') {
      // Braces do not nest, the first '}' closes the comment. The opening line is remembered
      // because line_ moves on inside, and an unclosed comment would otherwise be reported at the
      // end of the text.
      const int opened = line_;
      const size_t start = at_ + 1;
      for (++at_; at_ < text_.size() && text_[at_] != '}'; ++at_) {
        if (text_[at_] == '\n') ++line_;
        if (is_control(text_[at_])) {
          stop = fault("a comment holds " + shown(text_[at_]), line_);
          return false;
        }
      }
      if (at_ == text_.size()) {
        stop = fault("the comment that opens here is not closed", opened);
        return false;
      }
      ++at_;
      if (keep_comments_) {
        // at_ is already past the '}', hence the 1 taken off: for "{ab}" at offset 0, start is 1
        // and at_ is 4, which gives 2 characters.
        stop = {PgnTokenKind::kComment, std::string(text_.substr(start, at_ - 1 - start)), opened};
        return false;
      }
    } else {
      return true;
    }
  }
  return true;
}

PgnToken PgnLexer::string_token() {
  const int opened = line_;
  std::string value;
  for (++at_; at_ < text_.size(); ++at_) {
    char c = text_[at_];
    if (c == '"') {
      ++at_;
      return {PgnTokenKind::kString, std::move(value), opened};
    }
    // PGN escapes only these two; any other backslash is itself (C:\temp).
    if (c == '\\' && at_ + 1 < text_.size() && (text_[at_ + 1] == '"' || text_[at_ + 1] == '\\'))
      c = text_[++at_];
    if (c == '\n' || is_control(c)) break;
    // Tested before the character is added, so 255 pass and the 256th is the fault. An escape such
    // as \" counts as one.
    if (value.size() == kPgnTokenLimit)
      return fault("a tag value is longer than " + std::to_string(kPgnTokenLimit) + " characters",
                   opened);
    value += c;
  }
  return fault("a tag value is not closed by '\"' on its line", opened);
}

// next() calls this only on a letter, a digit or "--", so the symbol is not empty. '.' ends a
// symbol but '-' and '/' do not: "1.e4" gives "1", a period and "e4", while "1/2-1/2" stays one
// word.
PgnToken PgnLexer::symbol_token() {
  const size_t start = at_;
  while (at_ < text_.size() && is_symbol_character(text_[at_])) ++at_;
  if (at_ - start > kPgnTokenLimit)
    return fault("a word is longer than " + std::to_string(kPgnTokenLimit) + " characters", line_);
  return {PgnTokenKind::kSymbol, std::string(text_.substr(start, at_ - start)), line_};
}

PgnToken PgnLexer::next() {
  if (PgnToken stop; !skip_space(stop)) return stop;
  // at_ does not move here, which is why further calls give kEnd again.
  if (at_ == text_.size()) return {PgnTokenKind::kEnd, "", line_};

  const char c = text_[at_];
  const auto single = [&](PgnTokenKind kind) {
    ++at_;
    return PgnToken{kind, std::string(1, c), line_};
  };
  switch (c) {
    case '[':
      return single(PgnTokenKind::kLeftBracket);
    case ']':
      return single(PgnTokenKind::kRightBracket);
    case '(':
      return single(PgnTokenKind::kLeftParen);
    case ')':
      return single(PgnTokenKind::kRightParen);
    case '.':
      return single(PgnTokenKind::kPeriod);
    case '*':
      return single(PgnTokenKind::kAsterisk);
    case '"':
      return string_token();
    default:
      break;
  }
  if (c == '$' || c == '!' || c == '?') {
    const size_t start = at_++;
    if (c == '$') {
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      if (at_ == start + 1) return fault("'$' is not followed by a number", line_);
    } else {
      while (at_ < text_.size() && (text_[at_] == '!' || text_[at_] == '?')) ++at_;
    }
    return {PgnTokenKind::kAnnotation, std::string(text_.substr(start, at_ - start)), line_};
  }
  // Tested before the symbols, else the "e" would come out as a word of its own and be taken for a
  // move.
  if (text_.substr(at_, kEnPassantMark.size()) == kEnPassantMark &&
      (at_ + kEnPassantMark.size() == text_.size() ||
       !is_symbol_character(text_[at_ + kEnPassantMark.size()]))) {
    at_ += kEnPassantMark.size();
    return {PgnTokenKind::kAnnotation, std::string(kEnPassantMark), line_};
  }
  // A "+" or "=" may stand inside a symbol, as in "e8=Q+", but cannot begin one, so alone between
  // moves it is a fault.
  if (is_alphanumeric(c) || text_.substr(at_, kPgnNullMove.size()) == kPgnNullMove)
    return symbol_token();
  return fault("unexpected " + shown(c), line_);
}

}  // namespace corvane::notation
