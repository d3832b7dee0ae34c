// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view/mouse_input.h"

#include <string>

#include "board_view/board_geometry.h"
#include "core/rules.h"
#include "game/game_control.h"
#include "game/move_commit.h"

namespace corvane::board_view {

namespace {

bool belongs_to_computer(const game::Game& game, uint8_t code) {
  return is_black_piece(code) == game.user_plays_white;
}
bool computers_turn(const game::Game& game) {
  return game.position.black_to_move() == game.user_plays_white;
}

// The last move's destination; for castling the king's square on the
// mover's back row.
void mark_last_move(BoardMarks& marks, const MoveRec& move, const BoardPosition& before) {
  if (move.castle != 0) {
    marks.last_move_mark_x = move.castle == 1 ? 7 : 3;
    marks.last_move_mark_y = before.black_to_move() ? 1 : 8;
  } else {
    marks.last_move_mark_x = move.toX;
    marks.last_move_mark_y = move.toY;
  }
}

// A pawn of the side to move leaving its seventh rank: it promotes.
bool promotes(const BoardPosition& position, const MoveRec& move) {
  const uint8_t piece = position.at(move.fromX, move.fromY);
  return position.black_to_move() ? piece == kBlackPawn && move.fromY == 7
                                  : piece == kWhitePawn && move.fromY == 2;
}

}  // namespace

void MouseInput::press(Qt::MouseButton button, QPointF board_point) {
  // The press point is the drag loop's first pointer position.
  drag_.follow_pointer(board_point);
  if (button == Qt::RightButton) {
    if (on_board_border(board_point.x(), board_point.y(), marks_.dragged_piece != 0)) return;
    if (marks_.selected_x != 0) {
      cancel_selection();
      return;
    }
  }
  click_on_board(button, board_point, ClickKind::kPress);
}

void MouseInput::release(Qt::MouseButton button, QPointF board_point) {
  // Every release ends a drag, also one whose selection was cleared
  // meanwhile (a navigation command during the drag clears it).
  drag_.forget_last_drawn();
  marks_.dragged_piece = 0;
  if (marks_.selected_x == 0) return;
  click_on_board(button, board_point, ClickKind::kRelease);
}

void MouseInput::click_on_board(Qt::MouseButton button, QPointF board_point, ClickKind kind) {
  game::Game& g = control_.game();
  if (g.shown_sign == game::CheckSign::kMate || computers_turn(g)) return;
  if (button == Qt::RightButton) {
    marks_.dragged_piece = 0;
    marks_.selected_x = 0;
    marks_.selected_y = 0;
    screen_.redraw();
    return;
  }
  if (g.over) return;
  const QPoint square = square_at_pixel(static_cast<float>(board_point.x()),
                                        static_cast<float>(board_point.y()), screen_.flipped());
  const int x = square.x(), y = square.y();
  if (is_off_board(x, y)) return;
  // An empty square counts only as the target of a selected piece of the
  // side to move; with nothing selected, the computer's pieces do not count.
  const uint8_t target = g.position.at(x, y);
  const uint8_t selected = g.position.at(marks_.selected_x, marks_.selected_y);
  const bool valid = marks_.selected_x != 0 && marks_.selected_y != 0 && selected != 0;
  if (target == 0 && !(valid && is_black_piece(selected) == g.position.black_to_move())) return;
  if (!valid && belongs_to_computer(g, target)) return;
  // A release ends only a press that started on the selected square.
  if (marks_.selected_x != 0 && kind == ClickKind::kRelease) {
    if (last_click_square_ != QPoint(marks_.selected_x, marks_.selected_y)) return;
    if (belongs_to_computer(g, selected)) return;
  }
  last_click_square_ = QPoint(x, y);
  // Pressing another own piece, or the selected one, selects it.
  const bool reselect =
      marks_.selected_x != 0 && target != 0 &&
      ((x == marks_.selected_x && y == marks_.selected_y) ||
       (kind == ClickKind::kPress && is_white_piece(target) == g.user_plays_white));
  if (marks_.selected_x == 0 || reselect) {
    marks_.dragged_piece = 0;
    marks_.selected_x = x;
    marks_.selected_y = y;
    if (!computers_turn(g) && !control_.engine().thinking() && control_.takes_board_moves() &&
        kind == ClickKind::kPress) {
      marks_.dragged_piece = target;
      drag_.run(board_point);
    }
    screen_.redraw();
    return;
  }
  marks_.dragged_piece = 0;
  MoveRec move{};
  move.fromX = static_cast<uint8_t>(marks_.selected_x);
  move.fromY = static_cast<uint8_t>(marks_.selected_y);
  move.toX = static_cast<uint8_t>(x);
  move.toY = static_cast<uint8_t>(y);
  // Castling by moving the king two files; the rows are not examined.
  const BoardPosition& pos = g.position;
  const bool black_moves = pos.black_to_move();
  const bool white_king = selected == kWhiteKing && !black_moves;
  const bool black_king = selected == kBlackKing && black_moves;
  const uint8_t rights = white_king ? pos.castleWhite : black_king ? pos.castleBlack : 0;
  if ((white_king || black_king) && marks_.selected_x == 5) {
    if (x == 7 && (rights == 1 || rights == 3)) move.castle = 1;
    if (x == 3 && (rights == 2 || rights == 3)) move.castle = 2;
  }
  const MoveList list = core::legal_moves(pos, pos.black_to_move());
  if (control_.engine().thinking() || !control_.takes_board_moves()) return;
  // The list's entry replaces the record, with its en-passant fields and
  // castling squares.
  bool matched = false;
  for (int i = 0; i < list.count && !matched; ++i) {
    const MoveRec& entry = list.moves[i];
    matched = move.castle == 0 ? entry.fromX == move.fromX && entry.fromY == move.fromY &&
                                     entry.toX == move.toX && entry.toY == move.toY
                               : entry.castle == move.castle;
    if (matched) move = entry;
  }
  if (!matched) return;
  if (promotes(pos, move)) return offer_promotion(move, kind);
  commit_user_move(move, kind);
}

// The move waits for the user's piece. Once chosen, it is played in the
// position it was offered in, unless the engine has begun to think since
// (Move now); a cancelled move puts the pawn back.
void MouseInput::offer_promotion(const MoveRec& move, ClickKind kind) {
  const game::Game& g = control_.game();
  screen_.choose_promotion(move, g.position.black_to_move(), g.promotion_piece,
                           [this, move, kind](uint8_t piece) {
                             if (piece == 0) return cancel_selection();
                             if (control_.engine().thinking()) return;
                             control_.set_promotion_piece(piece);
                             commit_user_move(move, kind);
                           });
}

// A move matched against the legal-move list: the promotion piece, the
// engine's commands, the record, then the position and the board.
void MouseInput::commit_user_move(MoveRec move, ClickKind kind) {
  game::Game& g = control_.game();
  if (committing_) return;
  committing_ = true;
  if (!game::play_user_move(control_, move)) {
    committing_ = false;
    return;
  }
  const BoardPosition before = g.previous_position;
  const int ply_after_move = g.shown_ply;
  // The selection already holds the origin, framed black; the destination
  // gets the white frame. The marks are set here rather than by the slide,
  // so that a game replaced meanwhile (a new game, a step through the
  // record) keeps its own.
  if (kind == ClickKind::kPress) slide_.animate(before, move, true);
  if (g.shown_ply == ply_after_move) mark_last_move(marks_, move, before);
  screen_.redraw();
  committing_ = false;
}

void MouseInput::cancel_selection() {
  marks_.dragged_piece = 0;
  marks_.selected_x = 0;
  marks_.selected_y = 0;
  screen_.redraw();
}

}  // namespace corvane::board_view
