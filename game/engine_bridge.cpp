#include "game/engine_bridge.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "core/engine_library.h"
#include "core/leading_number.h"
#include "core/rules.h"
#include "game/command_queue.h"
#include "game/game_control.h"
#include "game/game_record.h"
#include "game/game_state.h"
#include "game/game_window.h"
#include "game/hint.h"
#include "game/move_commit.h"
#include "notation/move_text.h"
#include "platform/codepage_text.h"
#include "platform/environment.h"
#include "platform/tick_count.h"

namespace corvane::game {

namespace {

bool contains(std::string_view line, std::string_view phrase) {
  return line.find(phrase) != std::string_view::npos;
}

void send_engine_options() {
  apply_ponder_choice();
  queue_engine_command("mt = " + std::to_string(engine_session().thread_count));
  queue_engine_command("hash=48M");
  queue_engine_command("hashp=8M");
  queue_engine_command("computer");
}

// The word before the line's last blank: the engine ends its move line with
// the move, one blank and at most one more character.
std::string_view move_text_of(std::string_view line) {
  if (line.size() < 3) return {};
  const size_t end = line.rfind(' ');
  const size_t before = line.rfind(' ', line.size() - 3);
  if (end == std::string_view::npos || before == std::string_view::npos || end <= before) return {};
  return line.substr(before + 1, end - before - 1);
}

// The entry of the legal-move list that the engine's move text stands for;
// false when it stands for none.
bool find_legal_move(std::string_view text, MoveRec& move) {
  const BoardPosition& position = current_game().position;
  const MoveRec read = notation::parse_move_text(position, text, position.black_to_move());
  const MoveList legal = core::legal_moves(position, position.black_to_move());
  for (int i = 0; i < legal.count; ++i) {
    if (same_move(read, legal.moves[i])) {
      move = legal.moves[i];
      return true;
    }
  }
  return false;
}

// The engine's answer to a "force" whose move is not to be played.
void end_discarded_answer() {
  engine_session().discard_next_move = false;
  if (engine_session().go_queued_after_force)
    engine_session().force_sent = false;  // the engine still owes the move asked for since
  else
    show_engine_idle();
}

// A move line that cannot be played: the engine has moved on its own board
// all the same, so it must be told the position again, and its turn is over.
void refuse_engine_move() {
  show_engine_idle();
  engine_session().setboard_pending = true;
}

// The user's selection stays when it still frames one of the user's pieces;
// otherwise the engine's origin takes its place.
void mark_engine_move(const MoveRec& move, bool engine_is_black) {
  if (move.castle != 0) {
    current_game().last_move_mark_x = move.castle == 1 ? 7 : 3;
    current_game().last_move_mark_y = move.fromY;
  } else {
    current_game().last_move_mark_x = move.toX;
    current_game().last_move_mark_y = move.toY;
  }
  const uint8_t selected =
      current_game().selected_x != 0
          ? current_game().position.at(current_game().selected_x, current_game().selected_y)
          : 0;
  const bool users_piece = selected != kEmpty && is_black_piece(selected) != engine_is_black;
  if (!users_piece) {
    current_game().selected_x = move.fromX;
    current_game().selected_y = move.fromY;
  }
}

void play_engine_move(std::string_view line) {
  const size_t close = line.find("): ");
  const size_t open = line.rfind('(', close);

  if (engine_session().discard_next_move) {
    end_discarded_answer();
    return;
  }
  if (game_over()) {
    show_engine_idle();
    return;
  }
  const bool number_due = open != std::string_view::npos &&
                          core::leading_number(line.substr(open + 1, close - open - 1)) ==
                              current_game().shown_ply / 2 + 1;
  const std::string_view text = number_due ? move_text_of(line) : std::string_view{};
  MoveRec move{};
  if (text.empty() || !find_legal_move(text, move)) {
    refuse_engine_move();
    return;
  }

  const BoardPosition before = current_game().position;
  commit_move(notation::move_to_coord(before, move));
  core::engine_library::make_move(&current_game().position, &move);
  // Flipped before the animation, which runs window messages: a new game or
  // a loaded game started meanwhile must keep its own side to move.
  current_game().position.flip_side_to_move();
  mark_engine_move(move, before.black_to_move());
  if (current_game().position.black_to_move() == current_game().user_plays_white)
    stop_ponder_without_reply();

  // This line answers any "force" sent before it. One sent during the
  // animation (a new game, a load, "Stop thinking") is still to be answered,
  // and the state stays as that left it.
  engine_session().force_sent = false;
  game_window().animate_move(before, move, true);
  game_window().redraw_board();
  if (!engine_session().force_sent) show_engine_idle();
}

}  // namespace

int16_t thread_count_from_processors(std::string_view text) {
  long n = core::leading_number(text);
  if (n > 8) n = 8;
  return n >= 2 ? static_cast<int16_t>(n) : 1;
}

void wait_seconds(float seconds) {
  const uint32_t limit = static_cast<uint32_t>(std::lround(seconds * 1000.0f));
  const uint32_t start = platform::tick_count();
  do {
    game_window().process_pending_messages();
    // Pumping without a pause would burn a core for the whole wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (platform::tick_count() - start <= limit);
}

void start_program() {
  game_window().prepare_main_window();
  game_window().hide_ponder_item();
  engine_session().thread_count = thread_count_from_processors(platform::number_of_processors());
  game_window().show_user_turn_marker();
  engine_session().move_time_tenths = 10;
  engine_session().skill_percent = 100;
  send_engine_options();
  current_game().promotion_piece = 5;
  wait_seconds(0.5f);
  game_window().initialize_game();  // runs initialize_program
  engine_session().library_found = false;
  show_engine_idle();
  // Loaded once from the program's folder and kept for the whole run.
  engine_session().library_found = core::engine_library::available();
  game_window().show_main_window();
  if (engine_session().library_found)
    core::engine_library::start(engine_input_callback, engine_output_callback);
  else
    game_window().show_message(core::engine_library::missing_library_message());
}

void read_engine_text(std::string& text) {
  if (!engine_session().library_found) return;
  std::string buffer = platform::utf8_to_cp1252(text);
  core::engine_library::read_output_line(
      buffer.data());  // the library writes at most the line and its zero
  text = platform::cp1252_to_utf8(buffer.c_str());
}

void engine_output_callback(int32_t length) {
  if (length < 0) length = 0;
  std::string line(static_cast<size_t>(length) + 1, ' ');
  read_engine_text(line);
  if (line.size() > static_cast<size_t>(length)) line.resize(length);
  handle_engine_output(line);
}

void handle_engine_output(std::string_view line) {
  if (take_hint_answer(line)) return;
  if (contains(line, "analyze complete")) {
    // Answering a "force" whose answer is dropped, the engine may still owe
    // the move asked for after it.
    if (engine_session().discard_next_move)
      end_discarded_answer();
    else
      show_engine_idle();
  }
  if (contains(line, "I offer a draw") || contains(line, "resigns}")) stop_thinking();
  if (contains(line, "claim a draw")) {
    set_game_over(true);
    game_window().show_message("Draw!");
    show_engine_idle();
  }
  if (contains(line, "stalemate")) {
    set_game_over(true);
    game_window().show_message("Stalemate!");
    show_engine_idle();
  }
  if (contains(line, "White mates")) report_checkmate();
  if (contains(line, "Black mates")) report_checkmate();

  if ((contains(line, "White(") || contains(line, "Black(")) && contains(line, "): "))
    play_engine_move(line);
}

}  // namespace corvane::game
