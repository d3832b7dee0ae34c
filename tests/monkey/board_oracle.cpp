// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/board_oracle.h"

#include <cmath>
#include <cstdlib>

#include "board_view/board_geometry.h"
#include "core/engine_library.h"
#include "core/rules.h"
#include "game/game_control.h"
#include "notation/move_text.h"
#include "notation/position_text.h"

namespace corvane::monkey {

namespace {

std::string square_name(int x, int y) {
  return std::string(1, static_cast<char>('a' + x - 1)) + static_cast<char>('0' + 9 - y);
}

std::string without_check_sign(std::string text) {
  while (!text.empty() && (text.back() == '+' || text.back() == '#')) text.pop_back();
  return text;
}

// The legal move of the side to move whose SAN is san, if any.
bool find_move_by_san(const BoardPosition& position, const std::string& san, MoveRec& found) {
  const MoveList moves = core::legal_moves(position, position.black_to_move());
  for (int i = 0; i < moves.count; ++i) {
    const std::string coord = notation::move_to_coord(position, moves.moves[i]);
    if (notation::coord_to_san(position, coord, position.black_to_move()) == san) {
      found = moves.moves[i];
      return true;
    }
  }
  return false;
}

char look_of(uint8_t code) {
  if (code >= kWhitePawn && code <= kWhiteKing) return 'w';
  if (code >= kBlackPawn && code <= kBlackKing) return 'b';
  return '.';
}

// Board colours of the light and dark squares.
constexpr QRgb kLightSquare = qRgb(209, 160, 120);
constexpr QRgb kDarkSquare = qRgb(131, 66, 38);

bool close(QRgb a, QRgb b, int tolerance = 8) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Whether p blends the green of the dot on a selected piece's empty
// targets with the square beneath, as the dot's smoothed edge and the
// zoom's averaging make it: the share of the dot, read in the channel that
// tells the two colours apart best, predicts the other channels.
bool dot_over(QRgb p, QRgb square) {
  constexpr QRgb kDot = qRgb(64, 176, 64);
  const int pixel[3] = {qRed(p), qGreen(p), qBlue(p)};
  const int under[3] = {qRed(square), qGreen(square), qBlue(square)};
  const int dot[3] = {qRed(kDot), qGreen(kDot), qBlue(kDot)};
  int best = 0;
  for (int c = 1; c < 3; ++c)
    if (std::abs(dot[c] - under[c]) > std::abs(dot[best] - under[best])) best = c;
  const double share = double(pixel[best] - under[best]) / (dot[best] - under[best]);
  if (share < 0 || share > 1) return false;
  for (int c = 0; c < 3; ++c)
    if (std::abs(pixel[c] - (under[c] + share * (dot[c] - under[c]))) > 10) return false;
  return true;
}

bool legal_move_dot(QRgb p) { return dot_over(p, kLightSquare) || dot_over(p, kDarkSquare); }

// Samples the middle of a square: mostly square colour (or a dot) means
// empty. A white piece shows at least half as much of its light body as of
// its dark outline (the smoothed edge against a dark square counts as dark too); a
// black one about a quarter as much of its light rim as of its dark body.
char read_square(const QImage& client, QPoint centre, int radius) {
  int background = 0, other = 0, bright = 0, dark = 0;
  for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
    for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
      const QRgb p = client.pixel(x, y);
      if (close(p, kLightSquare) || close(p, kDarkSquare) || legal_move_dot(p)) {
        ++background;
        continue;
      }
      ++other;
      const double luminance = 0.3 * qRed(p) + 0.59 * qGreen(p) + 0.11 * qBlue(p);
      if (luminance > 190) ++bright;
      if (luminance < 70) ++dark;
    }
  }
  if (other < 0.15 * (background + other)) return '.';
  return 2 * bright >= dark ? 'w' : 'b';
}

}  // namespace

Replay replay_game_record(const game::Game& game) {
  Replay replay;
  notation::read_fen(notation::kStandardStartFen, replay.position);
  replay.position.set_black_to_move(false);
  for (int ply = 1; ply <= game.shown_ply; ++ply) {
    const std::string cell = game.half_move_text(ply);
    if (cell == "-") {
      replay.position.flip_side_to_move();
      continue;
    }
    if (is_result_token(cell)) continue;
    MoveRec move{};
    if (!find_move_by_san(replay.position, without_check_sign(cell), move)) {
      replay.fault = "half-move " + std::to_string(ply) + " \"" + cell + "\" is no legal move";
      return replay;
    }
    core::engine_library::make_move(&replay.position, &move);
    replay.position.flip_side_to_move();
  }
  return replay;
}

std::string position_difference(const BoardPosition& expected, const BoardPosition& shown) {
  std::string difference;
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      if (expected.at(x, y) != shown.at(x, y)) {
        difference += square_name(x, y) + ": " + std::to_string(shown.at(x, y)) + " shown, " +
                      std::to_string(expected.at(x, y)) + " expected; ";
      }
    }
  }
  if (expected.black_to_move() != shown.black_to_move())
    difference += std::string(shown.black_to_move() ? "Black" : "White") + " to move shown";
  return difference;
}

QPoint square_centre(int x, int y, float zoom, bool flipped) {
  const int column = flipped ? 8 - x : x - 1;
  const int row = flipped ? 8 - y : y - 1;
  const corvane::board_view::BoardGeometry& g = corvane::board_view::kBoardGeometry;
  return QPoint(
      static_cast<int>(std::lround((g.board_origin + g.square_size * (column + 0.5)) * zoom)),
      static_cast<int>(std::lround((g.board_origin + g.square_size * (row + 0.5)) * zoom)));
}

SquareLooks expected_looks(const BoardPosition& position) {
  SquareLooks looks{};
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 8; ++x) looks[(x - 1) + 8 * (y - 1)] = look_of(position.at(x, y));
  return looks;
}

SquareLooks read_looks(const QImage& client, float zoom, bool flipped, QRect hidden) {
  const int radius = std::max(5, static_cast<int>(std::lround(7 * zoom)));
  SquareLooks looks{};
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      const QPoint centre = square_centre(x, y, zoom, flipped);
      const QRect sampled(centre - QPoint(radius, radius), centre + QPoint(radius, radius));
      looks[(x - 1) + 8 * (y - 1)] =
          sampled.intersects(hidden) ? ' ' : read_square(client, centre, radius);
    }
  }
  return looks;
}

std::string looks_difference(const SquareLooks& expected, const SquareLooks& shown) {
  std::string difference;
  for (int y = 1; y <= 8; ++y) {
    for (int x = 1; x <= 8; ++x) {
      const char seen = shown[(x - 1) + 8 * (y - 1)];
      const char due = expected[(x - 1) + 8 * (y - 1)];
      if (seen != ' ' && seen != due)
        difference += square_name(x, y) + ": " + seen + " shown, " + due + " expected; ";
    }
  }
  return difference;
}

}  // namespace corvane::monkey
