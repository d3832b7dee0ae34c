// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/pgn_reader.h"

#include <optional>

#include "notation/checked_move.h"
#include "notation/fen_check.h"
#include "notation/pgn_comment.h"
#include "notation/pgn_lexer.h"

namespace corvane::notation {
namespace {

// Turns PGN text into a PgnGame by playing it through, and counts the games of a text without
// playing them. read() keeps a fixed order: the tags, since one may hold the start position, then
// that position, then the move text, where each main-line move must be legal after those before
// it. read_tags() leaves the first token it does not use in token_ for read_move_text(). A step
// returns a fault to end the reading or nullopt to go on. Comments, NAGs and variations attach to
// the last main-line move, and finish_annotations() and end_with() close the game.
constexpr size_t kShownMoveLength = 20;

bool is_result(std::string_view text) {
  return text == "1-0" || text == "0-1" || text == "1/2-1/2" || text == "*";
}

// An empty text would pass as well, but the lexer gives no empty symbol. "0-0" and "1-0" do not
// pass because of their '-'.
bool is_move_number(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A symbol may run to 255 characters, too many for a message, so a fault shows the first 20.
std::string shown_move(const std::string& text) {
  return text.size() <= kShownMoveLength ? text : text.substr(0, kShownMoveLength) + "...";
}

// One reading of one game: the tag section, then the move text.
class PgnGameReader {
 public:
  explicit PgnGameReader(std::string_view text) : lexer_(text, PgnLexer::Comments::kKept) {}

  PgnReadResult read();

 private:
  std::optional<PgnFault> read_tags();
  std::optional<PgnFault> keep_tag(const std::string& name, std::string value, int line);
  std::optional<PgnFault> set_start();
  std::optional<PgnFault> read_move_text();
  std::optional<PgnFault> play(const PgnToken& token);
  std::optional<PgnFault> end_with(const std::string& result, int line);
  void read_comment_token(int depth);
  // Keeps the annotations read only when any move has one.
  void finish_annotations();
  void read_annotation_token(int depth);
  void open_variation();
  void read_variation_move(const PgnToken& token);
  void close_variation();
  // The next token that is not a comment, as the tag section reads them.
  PgnToken next_outside_comments();

  PgnLexer lexer_;
  PgnToken token_;  // the token being looked at
  PgnGame game_;
  // The position after the main line's moves so far, in which the next one must be legal.
  BoardPosition position_{};
  BoardPosition before_last_move_{};  // the position before the main line's last move
  // The variation being read (depth 1) after the main line's last move,
  // while its moves are legal and the move has none yet.
  bool in_variation_ = false;
  std::vector<std::string> variation_;
  BoardPosition variation_position_{};
  // Holds Result, FEN and SetUp too, which do not reach game_.tags, so that a second one of these
  // is also caught.
  std::vector<std::string> tag_names_;
  std::optional<std::string> result_tag_;
  // Kept as tokens for the sake of their line: the FEN is checked only after the whole tag
  // section, and its fault must still name the tag's line.
  std::optional<PgnToken> fen_tag_, setup_tag_;
  std::vector<std::string> start_comments_;  // read before the first move
  bool found_ = false;                       // a tag, a move or a result has been read
};

PgnToken PgnGameReader::next_outside_comments() {
  PgnToken token = lexer_.next();
  while (token.kind == PgnTokenKind::kComment) token = lexer_.next();
  return token;
}

PgnReadResult PgnGameReader::read() {
  token_ = lexer_.next();
  // A comment before the first move belongs to the start.
  while (token_.kind == PgnTokenKind::kComment) {
    start_comments_.push_back(token_.text);
    token_ = lexer_.next();
  }
  if (auto fault = read_tags()) return *fault;
  if (auto fault = set_start()) return *fault;
  if (auto fault = read_move_text()) return *fault;
  // Asked last, because an empty text or one of comments alone passes the steps above without a
  // fault, as a game with no moves and the result "*".
  if (!found_) return PgnFault{1, "the text holds no game"};
  // The game is moved out of the reader, so a reader serves for one read() only.
  return std::move(game_);
}

// Stops at the first token that is not '['. If that is a lexer fault it stays in token_ and
// read_move_text() reports it; only faults inside a tag are answered here.
std::optional<PgnFault> PgnGameReader::read_tags() {
  while (token_.kind == PgnTokenKind::kLeftBracket) {
    found_ = true;
    const int line = token_.line;
    const PgnToken name = next_outside_comments();
    if (name.kind == PgnTokenKind::kFault) return PgnFault{name.line, name.text};
    if (name.kind != PgnTokenKind::kSymbol) return PgnFault{name.line, "a tag without a name"};
    const PgnToken value = next_outside_comments();
    if (value.kind == PgnTokenKind::kFault) return PgnFault{value.line, value.text};
    if (value.kind != PgnTokenKind::kString)
      return PgnFault{value.line, "the tag " + name.text + " has no value in double quotes"};
    const PgnToken close = next_outside_comments();
    if (close.kind == PgnTokenKind::kFault) return PgnFault{close.line, close.text};
    if (close.kind != PgnTokenKind::kRightBracket)
      return PgnFault{close.line, "the tag " + name.text + " is not closed by ']'"};
    if (auto fault = keep_tag(name.text, value.text, line)) return fault;
    token_ = lexer_.next();
    // A comment between the tags and the move text belongs to the start.
    while (token_.kind == PgnTokenKind::kComment) {
      start_comments_.push_back(token_.text);
      token_ = lexer_.next();
    }
  }
  return std::nullopt;
}

std::optional<PgnFault> PgnGameReader::keep_tag(const std::string& name, std::string value,
                                                int line) {
  for (const std::string& seen : tag_names_)
    if (seen == name) return PgnFault{line, "the tag " + name + " appears twice"};
  tag_names_.push_back(name);
  // The value is not judged here: one that is no result, such as "?", is later ignored and not
  // refused.
  if (name == "Result")
    result_tag_ = std::move(value);
  else if (name == "FEN")
    fen_tag_ = PgnToken{PgnTokenKind::kString, std::move(value), line};
  else if (name == "SetUp")
    setup_tag_ = PgnToken{PgnTokenKind::kString, std::move(value), line};
  else
    game_.tags.emplace_back(name, std::move(value));
  return std::nullopt;
}

// A FEN tag is used whatever SetUp says. SetUp matters only when it is "1" and no FEN tag gives
// the position it promises.
std::optional<PgnFault> PgnGameReader::set_start() {
  if (!fen_tag_ && setup_tag_ && setup_tag_->text == "1")
    return PgnFault{setup_tag_->line, "SetUp \"1\" without a FEN tag"};
  const std::string_view fen = fen_tag_ ? std::string_view(fen_tag_->text) : kStandardStartFen;
  auto checked = check_fen(fen);
  if (const auto* reason = std::get_if<std::string>(&checked))
    return PgnFault{fen_tag_ ? fen_tag_->line : 1, "the FEN tag: " + *reason};
  const CheckedFen& start = std::get<CheckedFen>(checked);
  position_ = start.position;
  // The text kept is the one check_fen() returns, not the tag's own, so it comes from the same
  // check as position_.
  game_.start_fen = start.fen;
  return std::nullopt;
}

std::optional<PgnFault> PgnGameReader::read_move_text() {
  int depth = 0;   // of the variation being passed over; 0 on the main line
  int opened = 0;  // the line of the outermost open variation
  // token_ is already loaded on entry, so the loop starts without a call of next(), which would
  // lose the first token of the move text.
  for (;; token_ = lexer_.next()) {
    switch (token_.kind) {
      case PgnTokenKind::kFault:
        return PgnFault{token_.line, token_.text};
      case PgnTokenKind::kPeriod:
        break;
      case PgnTokenKind::kAnnotation:
        read_annotation_token(depth);
        break;
      case PgnTokenKind::kComment:
        read_comment_token(depth);
        break;
      case PgnTokenKind::kSymbol:
        // Asked before the move tests, since a result is a symbol too and would otherwise be
        // refused as an illegal move.
        if (is_result(token_.text)) {
          if (depth > 0) return PgnFault{token_.line, "a result inside a variation"};
          found_ = true;
          finish_annotations();
          return end_with(token_.text, token_.line);
        }
        // Even a bare move number makes the text a game: "1." alone gives one without moves.
        found_ = true;
        if (depth == 0 && token_.text == kPgnNullMove)
          return PgnFault{token_.line, "the null move \"--\": the board cannot pass a turn"};
        if (depth == 0 && !is_move_number(token_.text))
          if (auto fault = play(token_)) return fault;
        if (depth == 1 && !is_move_number(token_.text)) read_variation_move(token_);
        break;
      case PgnTokenKind::kAsterisk:
        if (depth > 0) return PgnFault{token_.line, "a result inside a variation"};
        found_ = true;
        finish_annotations();
        return end_with("*", token_.line);
      case PgnTokenKind::kLeftParen:
        // Opening and closing a variation both use annotations.back(), which needs a move to be
        // there.
        if (depth == 0 && game_.moves.empty())
          return PgnFault{token_.line, "a variation before the first move"};
        // In "1. e4 e5 (1... c5 (1... e6) 2. Nf3)" the first '(' takes depth from 0 to 1 and opens
        // the variation of e5. c5 is read at depth 1, e6 is skipped at depth 2, Nf3 is read at
        // depth 1 again, and the last ')' brings depth to 0 and stores c5 and Nf3.
        if (depth++ == 0) {
          opened = token_.line;
          open_variation();
        }
        break;
      case PgnTokenKind::kRightParen:
        if (depth == 0) return PgnFault{token_.line, "')' without a variation to close"};
        if (--depth == 0) close_variation();
        break;
      case PgnTokenKind::kLeftBracket:  // the next game's tags: this one had no result
      case PgnTokenKind::kEnd:
        if (depth > 0) return PgnFault{opened, "the variation that opens here is not closed"};
        finish_annotations();
        // The tag's result stands in only when it is one: "1/2-1/2" is taken, while "?" gives "*".
        return end_with(result_tag_ && is_result(*result_tag_) ? *result_tag_ : "*", token_.line);
      case PgnTokenKind::kString:
        return PgnFault{token_.line, "a text in double quotes outside a tag"};
      case PgnTokenKind::kRightBracket:
        return PgnFault{token_.line, "']' outside a tag"};
    }
  }
}

// The order matters: record_san() and before_last_move_ need the position before the move, so
// play_move() comes last. Each move adds one annotation, which keeps the two lists equally long
// and makes annotations.back() the last move's.
std::optional<PgnFault> PgnGameReader::play(const PgnToken& token) {
  const std::optional<MoveRec> move = legal_move_of_text(position_, token.text);
  if (!move) return PgnFault{token.line, "illegal move " + shown_move(token.text)};
  // Tested before the move is added, so 32000 half-moves pass and a legal 32001st is the fault.
  if (game_.moves.size() == kPgnMaxPlies)
    return PgnFault{token.line,
                    "the game is longer than " + std::to_string(kPgnMaxPlies) + " half-moves"};
  game_.moves.push_back(record_san(position_, *move));
  game_.annotations.emplace_back();
  before_last_move_ = position_;
  play_move(position_, *move);
  return std::nullopt;
}

// In "1. {text} e4" no move has been played yet, so the comment still belongs to the start. One
// that follows a closed variation goes to the main-line move before it.
void PgnGameReader::read_comment_token(int depth) {
  if (depth > 0) return;
  if (game_.moves.empty()) {
    start_comments_.push_back(token_.text);
    return;
  }
  read_comment(token_.text, game_.annotations.back());
}

void PgnGameReader::read_annotation_token(int depth) {
  if (depth > 0 || game_.moves.empty() || game_.annotations.back().nag != 0) return;
  int nag = nag_of_glyph(token_.text);
  // At most four characters means at most three digits, and the lexer allows no '$' without a
  // digit, so std::stoi() cannot throw. "$12" gives 12; "$0" and "$300" fall outside the range and
  // leave nag as nag_of_glyph() set it.
  if (token_.text.front() == '$' && token_.text.size() <= 4) {
    const int number = std::stoi(token_.text.substr(1));
    if (number >= 1 && number <= 255) nag = number;
  }
  game_.annotations.back().nag = nag;
}

// The variation replaces the last main-line move, so it starts from the position before that move.
// A variation that was dropped leaves the move's list empty, so a later one of the same move can
// still be kept.
void PgnGameReader::open_variation() {
  variation_.clear();
  in_variation_ = game_.annotations.back().variation.empty();
  variation_position_ = before_last_move_;
}

void PgnGameReader::read_variation_move(const PgnToken& token) {
  if (!in_variation_) return;
  const std::optional<MoveRec> move = token.text == kPgnNullMove
                                          ? std::nullopt
                                          : legal_move_of_text(variation_position_, token.text);
  // A move that cannot be played gives up the whole variation, not the game: the rest up to its
  // ')' is passed over and close_variation() stores nothing.
  if (!move || variation_.size() == kPgnMaxPlies) {
    in_variation_ = false;
    return;
  }
  variation_.push_back(record_san(variation_position_, *move));
  play_move(variation_position_, *move);
}

void PgnGameReader::close_variation() {
  if (in_variation_) game_.annotations.back().variation = std::move(variation_);
  // Needed after the std::move above too, since the standard does not promise that a moved-from
  // vector is empty.
  variation_.clear();
  in_variation_ = false;
}

// Must run after the last move: clearing the list earlier would leave annotations.back() without
// an element. The comments before the first move are read together into one annotation, of which
// only the evaluation is kept.
void PgnGameReader::finish_annotations() {
  PgnMoveAnnotation start;
  for (const std::string& comment : start_comments_) read_comment(comment, start);
  game_.start_eval = start.eval;
  for (const PgnMoveAnnotation& annotation : game_.annotations)
    if (!annotation.empty()) return;
  game_.annotations.clear();
}

std::optional<PgnFault> PgnGameReader::end_with(const std::string& result, int line) {
  // A tag that holds no result is not compared. The tag "1-0" against "0-1" in the moves is a
  // fault, and so is the tag "*" against "1-0".
  if (result_tag_ && is_result(*result_tag_) && *result_tag_ != result)
    return PgnFault{
        line, "the result " + result + " differs from the Result tag \"" + *result_tag_ + "\""};
  game_.result = result;
  return std::nullopt;
}

}  // namespace

PgnReadResult read_pgn(std::string_view text) { return PgnGameReader(text).read(); }

// In "[Event "a"] [Site "b"] 1. e4 * [Event "c"] d4" the first '[' counts 1, the second follows a
// tag and adds nothing, the "*" ends the game, the third '[' counts 2, and d4 belongs to that
// game.
int pgn_game_count(std::string_view text) {
  PgnLexer lexer(text);
  int games = 0;
  bool in_game = false;       // begun, and not yet ended by a result
  bool in_move_text = false;  // of the game begun
  bool in_tag = false;        // between '[' and ']'
  int depth = 0;              // of the variation being passed over
  for (PgnToken token = lexer.next();
       token.kind != PgnTokenKind::kEnd && token.kind != PgnTokenKind::kFault;
       token = lexer.next()) {
    if (token.kind == PgnTokenKind::kLeftBracket) {
      // Tags begin a game unless they follow the tags of one begun.
      if (!in_game || in_move_text) ++games;
      in_game = in_tag = true;
      in_move_text = false;
      // A variation left open in the game before must not keep this game's result from ending it.
      depth = 0;
      continue;
    }
    if (in_tag) {
      in_tag = token.kind != PgnTokenKind::kRightBracket;
      continue;
    }
    // After a result, a token other than '[' begins a game without tags.
    if (!in_game) ++games;
    in_game = in_move_text = true;
    if (token.kind == PgnTokenKind::kLeftParen) ++depth;
    // An unmatched ')' is ignored, since a negative depth would keep the next result from ending
    // the game.
    if (token.kind == PgnTokenKind::kRightParen && depth > 0) --depth;
    const bool result = token.kind == PgnTokenKind::kAsterisk ||
                        (token.kind == PgnTokenKind::kSymbol && is_result(token.text));
    if (result && depth == 0) in_game = in_move_text = false;
  }
  return games;
}

}  // namespace corvane::notation
