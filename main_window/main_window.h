// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one visible window: the board view at the client origin,
// the help panel with the welcome text, the toolbar strip with its six
// buttons, the two turn markers, the status line, and the menu bar Game,
// Moves, Options, Help, HomePage. Its handlers turn the user's choices into
// calls on the game.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

#include "game/command_state.h"

class QAction;
class QLabel;
class QMenu;

namespace corvane::board_view {
class BoardView;
}
namespace corvane::dialogs {
class SkinnedButton;
}
namespace corvane::game {
class GameControl;
}
namespace corvane::platform {
class SoundSink;
}

namespace corvane::main_window {

class CoachPanel;
class GameSounds;
class MoveListWindow;
class ToolbarButton;

enum class PlayerSide { kWhite, kBlack };

using game::GameCommand;

// The commands of the toolbar's buttons, from left to right.
inline constexpr std::array<GameCommand, 6> kToolbarCommands = {
    GameCommand::kBackToStart,  GameCommand::kBackOneMove, GameCommand::kForwardOneMove,
    GameCommand::kForwardToEnd, GameCommand::kMoveNow,     GameCommand::kStopThinking};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // control: the game the window shows and its handlers command;
  // sound_sink: where the game's sounds are played.
  MainWindow(game::GameControl& control, std::unique_ptr<platform::SoundSink> sound_sink);

  // The window's first start-up step: hides the help panel and the "Stop
  // thinking" button and measures the frame the zoom sizes the window from.
  void prepare_for_start();
  // Restores the stored zoom; 100 % when none is stored or the stored value
  // is not an index 0..7.
  void restore_saved_zoom();

  // --- What the user asks for -----------------------------------------------
  // A new game with the user on side; as Black the engine plays White's
  // first move.
  void new_game(PlayerSide side);
  void save_game();
  void load_game();
  // Loads the file named as Load Game would, without asking.
  void load_game_file(const std::string& path);
  // The file named on the command line, loaded once the window is shown
  // and the program's messages flow (from inside the engine's loop).
  void open_when_shown(const std::string& path) { file_to_open_ = path; }
  void open_file_named_at_start();
  // The shown position as position text, and the game up to it as PGN, to
  // the clipboard.
  void copy_position();
  void copy_game();
  // Sets up the position or PGN game on the clipboard, the user playing the
  // side to move, with the checks of loading; bad text changes nothing and
  // its fault is shown.
  void paste_game();
  // The Moves menu and the toolbar: each ticks its Moves entry alone, the
  // only one of them with a check mark.
  void step_back();
  void step_forward();
  void back_to_start();
  void forward_to_end();
  void move_now();
  void stop_thinking();
  // Asks the engine for the user's best move, which the board marks when
  // the answer comes; refused while the engine thinks. Offered whenever
  // "Move now" is.
  void ask_for_hint();
  // The move list's click: a step to the position after ply half-moves,
  // refused while the navigation entries are (the engine is thinking).
  void step_to_ply(int ply);
  // Shows or hides the move list and keeps the choice in the settings.
  void show_move_list(bool shown);
  // The zoom (index 0..7 of the zoom table): ticks the entry, stores the
  // index, sizes the window, places its parts and redraws the board.
  void choose_zoom(int index);
  // The strength level (0..9): ticks it, tells the engine and stores it.
  void choose_level(int level);
  // Ticks the strength level alone; none for a value outside 0..9.
  void show_level(int level);
  // Enables the Moves entries and shows the toolbar buttons of the
  // commands offered, and no others.
  void show_commands(const game::CommandState& commands);
  // Whether the engine may think on the user's time: ticks the entry,
  // stores the choice and tells the engine (at once when it is idle, else
  // when it next is).
  void choose_pondering(bool on);
  // The piece kind (knight 2 .. queen 5) the next pawn promotes to; other
  // values are ignored.
  void choose_promotion(uint8_t piece);
  // Turns the board without changing sides. The turn markers change places
  // with it, so that each stays beside its side's pieces.
  void flip_board();
  // Dots on the legal targets of a selected piece: ticks the entry, stores
  // the choice and redraws.
  void show_legal_move_dots(bool shown);
  // Restores the stored dots choice; on when none is stored or the stored
  // value is neither "0" nor "1".
  void restore_saved_legal_move_dots();
  // The help panel at its welcome page.
  void show_help();
  void hide_help();
  // The help panel's keys page, or its welcome page.
  void show_help_page(bool keys);
  // The address chosen when the program is built (CORVANE_HOME_PAGE), or
  // when none was, the README page installed with the program; a page that
  // cannot be opened shows nothing.
  void open_home_page();
  // Closing ends the program at once: nothing is asked, saved or sent to
  // the engine, and the engine is not waited for.
  [[noreturn]] void end_program();

  // --- Parts -------------------------------------------------------------------
  game::GameControl& control() const { return control_; }
  QWidget* client_area() const { return client_area_; }
  board_view::BoardView* board_view() const { return board_view_; }
  QWidget* help_panel() const { return help_panel_; }
  QLabel* welcome_label() const { return welcome_label_; }
  dialogs::SkinnedButton* help_ok_button() const { return help_ok_button_; }
  // Beside the designed parts: the page of keys and commands, shown in the
  // welcome text's place, and the button that turns between the two.
  QLabel* keys_label() const { return keys_label_; }
  dialogs::SkinnedButton* help_page_button() const { return help_page_button_; }
  QWidget* toolbar_strip() const { return toolbar_strip_; }
  const std::array<ToolbarButton*, 6>& toolbar_buttons() const { return toolbar_buttons_; }
  // Beside the bottom row when the user is to move, the top row when the
  // computer is.
  QWidget* user_turn_marker() const { return turn_markers_[0]; }
  QWidget* computer_turn_marker() const { return turn_markers_[1]; }
  QLabel* status_line() const { return status_line_; }
  MoveListWindow* move_list_window() const { return move_list_window_; }
  // The game's sounds, with the Options menu's last entry "Sound".
  GameSounds* sounds() const { return sounds_; }
  // The engine as a coach: the review, the live analysis and the exercise,
  // their entries and their parts beside the move list and on the board.
  CoachPanel* coach_panel() const { return coach_panel_; }

  // --- Menus and their entries -----------------------------------------------
  QMenu* game_menu() const { return game_menu_; }
  QAction* new_game_as_white_action() const { return new_game_as_white_action_; }
  QAction* new_game_as_black_action() const { return new_game_as_black_action_; }
  QAction* save_game_action() const { return save_game_action_; }
  QAction* load_game_action() const { return load_game_action_; }
  // After the game's own entries.
  QAction* copy_position_action() const { return copy_position_action_; }
  QAction* copy_game_action() const { return copy_game_action_; }
  QAction* paste_action() const { return paste_action_; }
  // The Game menu's last entry: ends the program as closing the window does.
  QAction* quit_action() const { return quit_action_; }
  QMenu* moves_menu() const { return moves_menu_; }
  // The Moves entry of a command.
  QAction* action_of(GameCommand command) const;
  QAction* back_one_move_action() const { return back_one_move_action_; }
  QAction* forward_one_move_action() const { return forward_one_move_action_; }
  QAction* back_to_start_action() const { return back_to_start_action_; }
  QAction* forward_to_end_action() const { return forward_to_end_action_; }
  QAction* move_now_action() const { return move_now_action_; }
  QAction* stop_thinking_action() const { return stop_thinking_action_; }
  QAction* hint_action() const { return hint_action_; }
  // After the game's own entries; ticked while the move list is shown.
  QAction* move_list_action() const { return move_list_action_; }
  QMenu* options_menu() const { return options_menu_; }
  QMenu* zoom_menu() const { return zoom_menu_; }
  const std::array<QAction*, 8>& zoom_actions() const { return zoom_actions_; }
  QMenu* strength_menu() const { return strength_menu_; }
  const std::array<QAction*, 10>& level_actions() const { return level_actions_; }
  // Offered after the Options menu's designed entries; its tick carries
  // whether the engine ponders, kept in the settings.
  QAction* ponder_action() const { return ponder_action_; }
  QMenu* promotion_menu() const { return promotion_menu_; }
  const std::array<QAction*, 4>& promotion_actions() const { return promotion_actions_; }
  QAction* flip_board_action() const { return flip_board_action_; }
  QAction* legal_move_dots_action() const { return legal_move_dots_action_; }
  QAction* help_action() const { return help_action_; }
  QAction* home_page_action() const { return home_page_action_; }

  // The frame measured by prepare_for_start: the client area's size then,
  // and the extra width and height of the frame, title bar and menu bar.
  int client_width() const { return client_width_; }
  int client_height() const { return client_height_; }
  int frame_extra_width() const { return frame_extra_width_; }
  int frame_extra_height() const { return frame_extra_height_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The window keeps the size of its zoom: a request to maximise it or fill
  // the screen is turned back.
  void changeEvent(QEvent* event) override;

 private:
  void create_parts();
  void create_help_panel();
  void create_toolbar();
  void create_board_view();
  void create_actions();
  void create_menus();
  void create_move_list();
  QAction* checkable_action(const char* caption, bool checked = false);
  // Ticks the command's entry alone among the Moves entries and runs it.
  void run_move_command(GameCommand command);
  void cancel_drag();

  game::GameControl& control_;
  std::string file_to_open_;        // named on the command line; "" for none
  QWidget* client_area_ = nullptr;  // client pixels are counted from here
  board_view::BoardView* board_view_ = nullptr;
  QWidget* help_panel_ = nullptr;  // 273 x 273, paper texture
  QLabel* welcome_label_ = nullptr;
  dialogs::SkinnedButton* help_ok_button_ = nullptr;
  QLabel* keys_label_ = nullptr;
  dialogs::SkinnedButton* help_page_button_ = nullptr;
  QWidget* toolbar_strip_ = nullptr;
  std::array<ToolbarButton*, 6> toolbar_buttons_{};
  std::array<QWidget*, 2> turn_markers_{};  // user to move, computer to move
  QLabel* status_line_ = nullptr;
  MoveListWindow* move_list_window_ = nullptr;
  GameSounds* sounds_ = nullptr;
  CoachPanel* coach_panel_ = nullptr;

  QMenu* game_menu_ = nullptr;
  QAction* new_game_as_white_action_ = nullptr;
  QAction* new_game_as_black_action_ = nullptr;
  QAction* save_game_action_ = nullptr;
  QAction* load_game_action_ = nullptr;
  QAction* copy_position_action_ = nullptr;
  QAction* copy_game_action_ = nullptr;
  QAction* paste_action_ = nullptr;
  QAction* quit_action_ = nullptr;
  QMenu* moves_menu_ = nullptr;
  QAction* back_one_move_action_ = nullptr;
  QAction* forward_one_move_action_ = nullptr;
  QAction* back_to_start_action_ = nullptr;
  QAction* forward_to_end_action_ = nullptr;
  QAction* move_now_action_ = nullptr;
  QAction* stop_thinking_action_ = nullptr;
  QAction* hint_action_ = nullptr;
  QAction* move_list_action_ = nullptr;
  QMenu* options_menu_ = nullptr;
  QMenu* zoom_menu_ = nullptr;
  std::array<QAction*, 8> zoom_actions_{};
  QMenu* strength_menu_ = nullptr;
  std::array<QAction*, 10> level_actions_{};
  QAction* ponder_action_ = nullptr;
  QMenu* promotion_menu_ = nullptr;
  std::array<QAction*, 4> promotion_actions_{};
  QAction* flip_board_action_ = nullptr;
  QAction* legal_move_dots_action_ = nullptr;
  QAction* help_action_ = nullptr;
  QAction* home_page_action_ = nullptr;

  // The user turned the board: the side at the bottom is the computer's.
  bool board_turned_ = false;
  int frame_extra_width_ = 0, frame_extra_height_ = 0;
  int client_width_ = 361, client_height_ = 362;
};

}  // namespace corvane::main_window
