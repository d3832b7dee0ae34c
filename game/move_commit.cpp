// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/move_commit.h"

#include "core/engine_library.h"
#include "game/game_sound.h"
#include "notation/move_text.h"

namespace corvane::game {

void commit_move(GameControl& control, const std::string& text) {
  Game& game = control.game();
  // Sounded before the record changes: the sound is the move's, in the
  // position it was made in.
  control.window().play_sound(move_sound(game.position, text, game.move_check_sign(text)));
  // After the counters, so that the turn markers show the side now to move.
  control.show_last_move(game.record_move(text));
  control.play_hooks().move_committed();
}

bool play_user_move(GameControl& control, MoveRec move) {
  Game& game = control.game();
  EnginePlayer& engine = control.engine();
  if (!game.has_room_for_move()) {
    control.window().show_message(kRecordFullMessage);
    return false;
  }
  // A pawn as the promotion choice is refused.
  const uint8_t piece = game.position.at(move.fromX, move.fromY);
  const bool black_moves = game.position.black_to_move();
  const bool promotes = (black_moves && piece == kBlackPawn && move.fromY == 7) ||
                        (!black_moves && piece == kWhitePawn && move.fromY == 2);
  if (promotes) {
    if (game.promotion_piece < kWhiteKnight || game.promotion_piece > kWhiteQueen) return false;
    move.promo =
        black_moves ? static_cast<uint8_t>(game.promotion_piece + 6) : game.promotion_piece;
  }
  // The exercise over the user's mistakes judges the move instead.
  if (control.move_taker()) return control.move_taker()(move);
  if (!control.play_hooks().user_may_move()) return false;
  const std::string text = notation::move_to_coord(game.position, move);
  control.sync_engine_clock();
  if (engine.take_stale_position()) control.send_position(game.position);
  engine.answer_move(notation::coord_to_san(game.position, text, game.position.black_to_move()));
  control.show_engine_thinking();
  commit_move(control, text);
  // The side to move flips at once, before the caller's animation and
  // redraw process window messages: a new game or a loaded one that runs
  // inside them must keep its own side to move. From here on the mover is
  // previous_position's side.
  game.previous_position = game.position;
  core::engine_library::make_move(&game.position, &move);
  if (!game.over) game.position.flip_side_to_move();
  // The choice holds for one promotion.
  if (promotes) {
    game.promotion_piece = kWhiteQueen;
    control.window().show_promotion_piece(kWhiteQueen);
  }
  return true;
}

}  // namespace corvane::game
