// SANToCoord, ParseSANMove and ParseCoordMove.
#include <optional>

#include "core/game_state.h"
#include "core/rules.h"
#include "notation/move_text.h"
#include "notation/square_text.h"
#include "notation/utf8_chars.h"

namespace {

using SquareText::FileOf;
using SquareText::RowOf;

constexpr std::u32string_view kPieceMoveLetters = U"PNBRQKZLTD";
constexpr std::u32string_view kLetters = U"PNBRQK";
constexpr std::u32string_view kAlternativeLetters = U"PZLTDK";
constexpr std::u32string_view kAnnotations = U"!?+-,#X";
constexpr auto npos = std::u32string_view::npos;

bool Contains(std::u32string_view set, char32_t c) { return set.find(c) != npos; }

// The six result tokens that the reader passes through: "*" is not one.
bool IsReaderResultToken(std::string_view text) { return text != "*" && IsResultToken(text); }

struct Square {
  int x, y;
};

std::optional<Square> ReadSquare(char32_t file, char32_t rank) {
  if (FileOf(file) == 0 || RowOf(rank) == 0) return std::nullopt;
  return Square{FileOf(file), RowOf(rank)};
}

std::u32string ToLowerAscii(std::u32string_view text) {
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
  MoveTextReader(const BoardPosition& position, std::u32string text, Truth side)
      : position_(position), text_(std::move(text)), side_(side), black_(IsTrue(side)) {}

  std::optional<std::string> Read();
  const std::u32string& Text() const { return text_; }

 private:
  std::optional<std::string> PieceMove();
  std::optional<std::string> PawnCapture();
  std::optional<std::string> PawnPush();
  std::string PawnCaptureByFiles();
  bool RemoveAnnotations();
  void ReadPromotionSuffix();

  char CaptureSign(Square target) const { return position_.At(target.x, target.y) ? 'x' : '-'; }
  std::string Suffix() const { return Utf8Chars::Encode(suffix_); }

  const BoardPosition& position_;
  std::u32string text_;
  std::u32string suffix_;  // "=Q" and the like, in the usual letters
  Truth side_;
  bool black_;
};

std::optional<std::string> MoveTextReader::Read() {
  if (!RemoveAnnotations()) return std::nullopt;
  ReadPromotionSuffix();

  const std::u32string lower = ToLowerAscii(text_);
  if (lower == U"o-o" || lower == U"0-0") return "o-o";
  if (lower == U"o-o-o" || lower == U"0-0-0") return "o-o-o";

  if (const size_t colon = text_.find(U':'); colon != npos) text_[colon] = U'x';
  if (text_.size() > 2 && FileOf(text_[0]) && FileOf(text_[1])) text_.insert(1, 1, U'x');

  if (!text_.empty() && Contains(kPieceMoveLetters, text_[0])) return PieceMove();
  if (text_.find(U'x') != npos) return PawnCapture();
  if (text_.size() == 2) {
    if (text_[1] >= U'0' && text_[1] <= U'9') return PawnPush();
    return PawnCaptureByFiles();
  }
  return "";
}

// Trailing "!?+-,#X" go; a text made of nothing else cannot be read.
bool MoveTextReader::RemoveAnnotations() {
  while (!text_.empty() && Contains(kAnnotations, text_.back())) text_.pop_back();
  return !text_.empty();
}

// e8Q is taken as e8=Q; the "=" and its letter are then cut out of the text
// and kept as the suffix, in the usual letters (e8=D gives =Q).
void MoveTextReader::ReadPromotionSuffix() {
  if (Contains(kPieceMoveLetters, text_.back()) && text_.find(U'=') == npos)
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
std::optional<std::string> MoveTextReader::PieceMove() {
  if (const size_t x = text_.find(U'x'); x != npos) text_.erase(x, 1);
  size_t kind = kLetters.find(text_[0]);
  if (kind == npos) kind = kAlternativeLetters.find(text_[0]);
  const int piece = static_cast<int>(kind) + 1 + (black_ ? 6 : 0);

  if (text_.size() == 5) {
    const auto from = ReadSquare(text_[1], text_[2]);
    const auto to = ReadSquare(text_[3], text_[4]);
    if (!from || !to) return std::nullopt;
    return SquareText::Name(from->x, from->y) + CaptureSign(*to) + SquareText::Name(to->x, to->y);
  }
  if (text_.size() != 3 && text_.size() != 4) return "";

  const size_t targetAt = text_.size() - 2;
  const auto target = ReadSquare(text_[targetAt], text_[targetAt + 1]);
  if (!target) return std::nullopt;
  // The four-character form names the origin's file, or else its rank.
  const bool hasHint = text_.size() == 4;
  const int hintFile = hasHint ? FileOf(text_[1]) : 0;
  const int hintRow = hasHint ? RowOf(text_[1]) : 0;

  const MoveList legal = GetLegalMoves(position_, side_);
  for (int i = 0; i < legal.count; ++i) {
    const MoveRec& m = legal.moves[i];
    if (position_.At(m.fromX, m.fromY) != piece) continue;
    if (m.toX != target->x || m.toY != target->y) continue;
    if (hasHint && (hintFile ? m.fromX != hintFile : m.fromY != hintRow)) continue;
    return SquareText::Name(m.fromX, m.fromY) + CaptureSign(*target) +
           SquareText::Name(target->x, target->y);
  }
  return "";
}

// exd5: the pawn comes from the rank behind the target on its own file. No
// legality test is made.
std::optional<std::string> MoveTextReader::PawnCapture() {
  if (text_.size() < 4) return std::nullopt;
  const int fromX = FileOf(text_[0]);
  const auto target = ReadSquare(text_[2], text_[3]);
  if (fromX == 0 || !target) return std::nullopt;
  const int fromY = target->y + (black_ ? -1 : 1);
  if (!SquareText::OnBoard(fromX, fromY)) return std::nullopt;
  return SquareText::Name(fromX, fromY) + 'x' + SquareText::Name(target->x, target->y) + Suffix();
}

// e4: the nearest pawn of the mover on the target's file, searched from the
// target square back towards the mover's side.
std::optional<std::string> MoveTextReader::PawnPush() {
  const auto target = ReadSquare(text_[0], text_[1]);
  if (!target) return std::nullopt;
  const uint8_t pawn = black_ ? kBlackPawn : kWhitePawn;
  const int step = black_ ? -1 : 1;
  const int lastRow = black_ ? 2 : 7;
  for (int y = target->y; black_ ? y >= lastRow : y <= lastRow; y += step) {
    if (position_.At(target->x, y) == pawn)
      return SquareText::Name(target->x, y) + '-' + Utf8Chars::Encode(text_) + Suffix();
  }
  return "";
}

// ed: a pawn capture given by its files only. Among several matches White
// takes the last legal move and Black the first.
std::string MoveTextReader::PawnCaptureByFiles() {
  int promo = 0;
  if (!suffix_.empty()) {
    const size_t kind = suffix_.size() == 2 ? kLetters.find(suffix_[1]) : npos;
    if (kind == npos) return "";  // a suffix without a piece letter fits no move
    promo = static_cast<int>(kind) + 1 + (black_ ? 6 : 0);
  }
  const int fromX = FileOf(text_[0]);
  const int toX = FileOf(text_[1]);
  if (fromX == 0 || toX == 0) return "";
  const MoveList legal = GetLegalMoves(position_, side_);
  const MoveRec* match = nullptr;
  for (int i = 0; i < legal.count; ++i) {
    const MoveRec& m = legal.moves[i];
    if (!IsPieceKind(position_.At(m.fromX, m.fromY), kWhitePawn)) continue;
    if (m.fromX != fromX || m.toX != toX) continue;
    if (!suffix_.empty() && m.promo != promo) continue;
    match = &m;
    if (black_) break;
  }
  return match ? MoveToCoord(position_, *match) : "";
}

}  // namespace

std::string SANToCoord(const BoardPosition& position, std::string_view text, Truth side) {
  Game.MoveTextFailed = 0;
  if (text.empty()) return "";
  if (IsReaderResultToken(text)) return std::string(text);
  MoveTextReader reader(position, Utf8Chars::Decode(text), side);
  if (auto result = reader.Read()) return *result;
  Game.MoveTextFailed = 1;
  return Utf8Chars::Encode(reader.Text());
}

MoveRec ParseSANMove(const BoardPosition& position, std::string_view text, Truth side) {
  return ParseCoordMove(position, SANToCoord(position, text, side));
}

MoveRec ParseCoordMove(const BoardPosition& position, std::string_view coordText) {
  if (IsReaderResultToken(coordText)) return ResultMarker(coordText);
  return CoordToMove(position, coordText);
}
