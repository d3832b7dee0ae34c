// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "core/rules.h"
#include "notation/move_text.h"
#include "notation/square_text.h"
#include "notation/utf8_chars.h"

namespace corvane::notation {
namespace {

constexpr std::u32string_view kPieceMoveLetters = U"PNBRQKZLTD";
constexpr std::u32string_view kLetters = U"PNBRQK";
constexpr std::u32string_view kAlternativeLetters = U"PZLTDK";
constexpr std::u32string_view kAnnotations = U"!?+-,#X";
constexpr auto npos = std::u32string_view::npos;

bool contains(std::u32string_view set, char32_t c) { return set.find(c) != npos; }

// The six result tokens that the reader passes through: "*" is not one.
bool is_reader_result_token(std::string_view text) { return text != "*" && is_result_token(text); }

struct Square {
  int x, y;
};

std::optional<Square> read_square(char32_t file, char32_t rank) {
  if (file_of(file) == 0 || row_of(rank) == 0) return std::nullopt;
  return Square{file_of(file), row_of(rank)};
}

std::u32string to_lower_ascii(std::u32string_view text) {
  std::u32string lower(text);
  for (char32_t& c : lower)
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
  return lower;
}

// One reading of a move text. The steps rewrite the working copy text_; a
// step that fails returns nullopt, and the caller then gives back text_ as
// it stands and marks the reading as failed.
class MoveTextReader {
 public:
  MoveTextReader(const BoardPosition& position, std::u32string text, bool black)
      : position_(position), text_(std::move(text)), black_(black) {}

  std::optional<std::string> read();
  const std::u32string& text() const { return text_; }

 private:
  std::optional<std::string> piece_move();
  std::optional<std::string> pawn_capture();
  std::optional<std::string> pawn_push();
  std::string pawn_capture_by_files();
  bool remove_annotations();
  void read_promotion_suffix();

  char capture_sign(Square target) const { return position_.at(target.x, target.y) ? 'x' : '-'; }
  std::string suffix() const { return utf8::encode(suffix_); }

  const BoardPosition& position_;
  std::u32string text_;
  std::u32string suffix_;  // "=Q" and the like, in the usual letters
  bool black_;
};

std::optional<std::string> MoveTextReader::read() {
  if (!remove_annotations()) return std::nullopt;
  read_promotion_suffix();

  const std::u32string lower = to_lower_ascii(text_);
  if (lower == U"o-o" || lower == U"0-0") return "o-o";
  if (lower == U"o-o-o" || lower == U"0-0-0") return "o-o-o";

  if (const size_t colon = text_.find(U':'); colon != npos) text_[colon] = U'x';
  if (text_.size() > 2 && file_of(text_[0]) && file_of(text_[1])) text_.insert(1, 1, U'x');

  if (!text_.empty() && contains(kPieceMoveLetters, text_[0])) return piece_move();
  if (text_.find(U'x') != npos) return pawn_capture();
  if (text_.size() == 2) {
    if (text_[1] >= U'0' && text_[1] <= U'9') return pawn_push();
    return pawn_capture_by_files();
  }
  return "";
}

// Trailing "!?+-,#X" go; a text made of nothing else cannot be read.
bool MoveTextReader::remove_annotations() {
  while (!text_.empty() && contains(kAnnotations, text_.back())) text_.pop_back();
  return !text_.empty();
}

// e8Q is taken as e8=Q; the "=" and its letter are then cut out of the text
// and kept as the suffix, in the usual letters (e8=D gives =Q).
void MoveTextReader::read_promotion_suffix() {
  if (contains(kPieceMoveLetters, text_.back()) && text_.find(U'=') == npos)
    text_.insert(text_.size() - 1, 1, U'=');
  const size_t equals = text_.find(U'=');
  if (equals == npos) return;
  suffix_ = text_.substr(equals, 2);
  if (suffix_.size() == 2) {
    const size_t alternative = kAlternativeLetters.find(suffix_[1]);
    if (alternative != npos) suffix_[1] = kLetters[alternative];
  }
  text_.erase(equals, suffix_.size());
}

// Nf3, Nbd7, R1a3, Ng1f3 (the "x" already removed): the piece's origin comes
// from the legal moves, except in the five-character form that names it.
std::optional<std::string> MoveTextReader::piece_move() {
  if (const size_t x = text_.find(U'x'); x != npos) text_.erase(x, 1);
  size_t kind = kLetters.find(text_[0]);
  if (kind == npos) kind = kAlternativeLetters.find(text_[0]);
  const int piece = static_cast<int>(kind) + 1 + (black_ ? 6 : 0);

  if (text_.size() == 5) {
    const auto from = read_square(text_[1], text_[2]);
    const auto to = read_square(text_[3], text_[4]);
    if (!from || !to) return std::nullopt;
    return square_name(from->x, from->y) + capture_sign(*to) + square_name(to->x, to->y);
  }
  if (text_.size() != 3 && text_.size() != 4) return "";

  const size_t target_at = text_.size() - 2;
  const auto target = read_square(text_[target_at], text_[target_at + 1]);
  if (!target) return std::nullopt;
  // The four-character form names the origin's file, or else its rank.
  const bool has_hint = text_.size() == 4;
  const int hint_file = has_hint ? file_of(text_[1]) : 0;
  const int hint_row = has_hint ? row_of(text_[1]) : 0;

  const MoveList legal = core::legal_moves(position_, black_);
  for (int i = 0; i < legal.count; ++i) {
    const MoveRec& m = legal.moves[i];
    if (position_.at(m.fromX, m.fromY) != piece) continue;
    if (m.toX != target->x || m.toY != target->y) continue;
    if (has_hint && (hint_file ? m.fromX != hint_file : m.fromY != hint_row)) continue;
    return square_name(m.fromX, m.fromY) + capture_sign(*target) +
           square_name(target->x, target->y);
  }
  return "";
}

// exd5: the pawn comes from the rank behind the target on its own file. No
// legality test is made.
std::optional<std::string> MoveTextReader::pawn_capture() {
  if (text_.size() < 4) return std::nullopt;
  const int from_x = file_of(text_[0]);
  const auto target = read_square(text_[2], text_[3]);
  if (from_x == 0 || !target) return std::nullopt;
  const int from_y = target->y + (black_ ? -1 : 1);
  if (!on_board(from_x, from_y)) return std::nullopt;
  return square_name(from_x, from_y) + 'x' + square_name(target->x, target->y) + suffix();
}

// e4: the nearest pawn of the mover on the target's file, searched from the
// target square back towards the mover's side.
std::optional<std::string> MoveTextReader::pawn_push() {
  const auto target = read_square(text_[0], text_[1]);
  if (!target) return std::nullopt;
  const uint8_t pawn = black_ ? kBlackPawn : kWhitePawn;
  const int step = black_ ? -1 : 1;
  const int last_row = black_ ? 2 : 7;
  for (int y = target->y; black_ ? y >= last_row : y <= last_row; y += step) {
    if (position_.at(target->x, y) == pawn)
      return square_name(target->x, y) + '-' + utf8::encode(text_) + suffix();
  }
  return "";
}

// ed: a pawn capture given by its files only. Among several matches White
// takes the last legal move and Black the first.
std::string MoveTextReader::pawn_capture_by_files() {
  int promo = 0;
  if (!suffix_.empty()) {
    const size_t kind = suffix_.size() == 2 ? kLetters.find(suffix_[1]) : npos;
    if (kind == npos) return "";  // a suffix without a piece letter fits no move
    promo = static_cast<int>(kind) + 1 + (black_ ? 6 : 0);
  }
  const int from_x = file_of(text_[0]);
  const int to_x = file_of(text_[1]);
  if (from_x == 0 || to_x == 0) return "";
  const MoveList legal = core::legal_moves(position_, black_);
  const MoveRec* match = nullptr;
  for (int i = 0; i < legal.count; ++i) {
    const MoveRec& m = legal.moves[i];
    if (!is_piece_kind(position_.at(m.fromX, m.fromY), kWhitePawn)) continue;
    if (m.fromX != from_x || m.toX != to_x) continue;
    if (!suffix_.empty() && m.promo != promo) continue;
    match = &m;
    if (black_) break;
  }
  return match ? move_to_coord(position_, *match) : "";
}

}  // namespace

MoveTextReading read_move_text(const BoardPosition& position, std::string_view text, bool black) {
  if (text.empty()) return {};
  if (is_reader_result_token(text)) return {std::string(text)};
  MoveTextReader reader(position, utf8::decode(text), black);
  if (auto coord = reader.read()) return {*coord};
  return {utf8::encode(reader.text()), true};
}

MoveRec parse_move_text(const BoardPosition& position, std::string_view text, bool black) {
  return parse_coord_move(position, read_move_text(position, text, black).coord);
}

MoveRec parse_coord_move(const BoardPosition& position, std::string_view coord_text) {
  if (is_reader_result_token(coord_text)) return result_marker(coord_text);
  return coord_to_move(position, coord_text);
}

}  // namespace corvane::notation
