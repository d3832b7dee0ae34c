// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's design: its parts, its actions and its menu tree.
#include "main_window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProxyStyle>

#include "board_view/board_art.h"
#include "board_view/board_view.h"
#include "board_view/zoom.h"
#include "dialogs/skinned_button.h"
#include "game/game_control.h"
#include "game/stored_choices.h"
#include "main_window/coach_panel.h"
#include "main_window/game_sounds.h"
#include "main_window/move_list_window.h"
#include "main_window/theme_options.h"
#include "main_window/toolbar_button.h"
#include "main_window/welcome_text.h"
#include "platform/fonts.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"
#include "platform/sound_output.h"

namespace corvane::main_window {

namespace {

// Builds the window around one board: its widgets, its actions and the menus that show them, then
// passes some menus to helpers that add entries of their own. A choice travels from an action or a
// toolbar button through a connection to a MainWindow method. Restoring a stored choice sets the
// tick directly, which does not fire triggered, so it is not written back. The construction steps
// use pointers set by earlier ones and must keep their order; prepare_for_start() later measures
// the laid-out window for the zoom.
constexpr int kClientWidth = 361, kClientHeight = 362;  // at 100 %
constexpr int kHelpPanelSize = 273;

// Makes a plain coloured rectangle owned by parent. A child widget does not paint its palette's
// Window colour by itself, so without setAutoFillBackground() the area would stay invisible.
QWidget* filled_area(QWidget* parent, QColor colour, int width, int height) {
  auto* area = new QWidget(parent);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Window, colour);
  area->setPalette(palette);
  area->setAutoFillBackground(true);
  area->resize(width, height);
  return area;
}

// Makes a label that lets whatever lies beneath it show through; the text colour comes from the
// palette's WindowText role.
QLabel* transparent_label(QWidget* parent, const QString& text, QColor colour, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setAttribute(Qt::WA_TranslucentBackground);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setFont(font);
  return label;
}

// The menu bar's entries stand without a gap between them (each keeps its
// own padding), so that all five fit the window's width at 75 % instead of
// the last ones falling behind the overflow button.
class CompactMenuBarStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // Only this one metric is replaced; the others still come from the underlying style, so the
    // entries keep its padding.
    if (metric == PM_MenuBarItemSpacing) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

// Runs the building steps in the order of their needs. Parts come before the board view, which
// receives the client area, the status line and the turn markers; actions come before the menus
// that list them; the menus come before the helpers that append to them. The move list and the
// board view must both exist before the coach panel is given references to them.
MainWindow::MainWindow(game::GameControl& control, std::unique_ptr<platform::SoundSink> sound_sink)
    : control_(control) {
  setWindowTitle("Corvane Chess v3.06");
  // The zoom sets the window's size; it cannot be maximised.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(board_view::application_icon());
  create_parts();
  create_actions();
  create_menus();
  // The menu bar takes its height from the window, so it is added on top of the client height.
  // This must follow create_menus(), as an empty bar would report another height.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  create_board_view();
  create_move_list();
  // The Options menu's last entries, the board's colour and piece sets.
  new ThemeOptions(*options_menu_, *board_view_, this);
  // Appends its entry to the Options menu. The next statement takes the last Options action by
  // position, so an entry added between the two would be passed to the coach panel instead of
  // "Sound".
  sounds_ = new GameSounds(*options_menu_, *this, std::move(sound_sink));
  coach_panel_ =
      new CoachPanel({*this, control_, *game_menu_, *quit_action_, *moves_menu_, *options_menu_,
                      *options_menu_->actions().back(), *move_list_window_, *board_view_,
                      [this](int ply) { step_to_ply(ply); }, [this] { show_move_list(true); }});
}

void MainWindow::create_parts() {
  client_area_ = new QWidget(this);
  setCentralWidget(client_area_);
  create_toolbar();
  // The loop variable is a reference to the array's pointer, so the assignment fills the member
  // itself.
  for (QWidget*& marker : turn_markers_)
    marker = filled_area(client_area_, QColor(128, 255, 128), 9, 9);
  status_line_ = transparent_label(client_area_, "Welcome", Qt::white,
                                   platform::design_font(platform::FontFace::kTahoma, 8));
  status_line_->resize(153, 17);
  create_help_panel();
}

// Creates the six buttons so that one index serves the icon, the tip and the command. Index 5, for
// instance, is "Stop thinking", which prepare_for_start() hides by that number. The tips must
// therefore follow the order of kToolbarCommands.
void MainWindow::create_toolbar() {
  static constexpr std::array<const char*, 6> kTips = {"Back to start",    "Back up one move",
                                                       "Forward one move", "Forward to end",
                                                       "Move now",         "Stop thinking"};
  toolbar_strip_ = filled_area(client_area_, QColor(192, 64, 0), 128, 16);
  for (int i = 0; i < 6; ++i) {
    toolbar_buttons_[i] = new ToolbarButton(QPixmap::fromImage(board_view::toolbar_icon(i)),
                                            kTips[i], toolbar_strip_);
    toolbar_buttons_[i]->resize(16, 16);
    // The command is copied into the lambda, as i is gone by the time of a click. The buttons end
    // in the same run_move_command() as the Moves entries, so a click also moves the tick in that
    // menu.
    connect(toolbar_buttons_[i], &ToolbarButton::clicked, this,
            [this, command = kToolbarCommands[i]] { run_move_command(command); });
  }
}

// Builds one panel with two texts lying over each other, of which show_help_page() shows one at a
// time. Siblings created later lie on top, so each button is made after the label it overlaps;
// otherwise the label would cover it and take its clicks.
void MainWindow::create_help_panel() {
  auto* panel = new QLabel(client_area_);
  panel->setPixmap(QPixmap::fromImage(board_view::paper_texture()));
  panel->resize(kHelpPanelSize, kHelpPanelSize);
  help_panel_ = panel;
  welcome_label_ = transparent_label(help_panel_, QString::fromStdString(welcome_text()), Qt::black,
                                     platform::design_font(platform::FontFace::kTahoma, 8.25));
  // The text starts at y = 48, below the page button, which ends at 8 + 33 = 41, and runs to 48 +
  // 225 = 273, the panel's lower edge.
  welcome_label_->setGeometry(16, 48, 233, 225);
  welcome_label_->setWordWrap(true);
  welcome_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  help_ok_button_ = new dialogs::SkinnedButton(help_panel_);
  help_ok_button_->setGeometry(208, 241, 57, 33);
  help_ok_button_->set_caption("OK");
  connect(help_ok_button_, &dialogs::SkinnedButton::clicked, this, &MainWindow::hide_help);
  // The keys page takes the welcome text's place; its button stands in the
  // corner the welcome text leaves free.
  keys_label_ = transparent_label(help_panel_, QString::fromStdString(keys_text()), Qt::black,
                                  platform::design_font(platform::FontFace::kTahoma, 8.25));
  // Ends at 12 + 229 = 241, exactly where the "OK" button begins.
  keys_label_->setGeometry(10, 12, 253, 229);
  keys_label_->setTextFormat(Qt::RichText);
  keys_label_->setWordWrap(true);
  keys_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  keys_label_->hide();
  help_page_button_ = new dialogs::SkinnedButton(help_panel_);
  help_page_button_->setGeometry(208, 8, 57, 33);
  help_page_button_->set_caption("Keys");
  // isVisible() is also false while the panel itself is hidden, but the button can be clicked only
  // when the panel shows, so here it tells which page is up.
  connect(help_page_button_, &dialogs::SkinnedButton::clicked, this,
          [this] { show_help_page(!keys_label_->isVisible()); });
}

// Switches both labels together, so that the texts never overlap. The caption names the page the
// next click leads to: "Back" while the keys are shown, "Keys" otherwise. show_help() calls this
// with false first, so Help opens on the welcome text even if the keys were left showing.
void MainWindow::show_help_page(bool keys) {
  welcome_label_->setVisible(!keys);
  keys_label_->setVisible(keys);
  help_page_button_->set_caption(keys ? "Back" : "Keys");
}

// The board view lies beneath the window's other parts, at the client
// origin; it writes the status line and the turn markers.
void MainWindow::create_board_view() {
  board_view_ = new board_view::BoardView(client_area_, control_, status_line_, turn_markers_);
  board_view_->move(0, 0);
  // As the newest child the board would otherwise lie on top and hide the toolbar strip, the
  // markers and the help panel.
  board_view_->lower();
  board_view_->show();
}

// Creates the actions before any menu exists; create_menus() then only arranges them. The window
// is their parent and frees them, since adding an action to a menu does not hand over ownership.
void MainWindow::create_actions() {
  new_game_as_white_action_ = new QAction("New Game as White", this);
  new_game_as_black_action_ = new QAction("New Game as Black", this);
  save_game_action_ = new QAction("Save Game at current positon", this);
  load_game_action_ = new QAction("Load Game", this);
  connect(new_game_as_white_action_, &QAction::triggered, this,
          [this] { new_game(PlayerSide::kWhite); });
  connect(new_game_as_black_action_, &QAction::triggered, this,
          [this] { new_game(PlayerSide::kBlack); });
  connect(save_game_action_, &QAction::triggered, this, &MainWindow::save_game);
  connect(load_game_action_, &QAction::triggered, this, &MainWindow::load_game);
  // The usual keys of these commands; Ctrl+S is "Back to start".
  new_game_as_white_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  load_game_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  save_game_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  quit_action_ = new QAction("Quit", this);
  quit_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // Goes straight to end_program(), as closing the window does, and so leaves the process at once
  // without running destructors.
  connect(quit_action_, &QAction::triggered, this, &MainWindow::end_program);
  copy_position_action_ = new QAction("Copy position (FEN)", this);
  copy_game_action_ = new QAction("Copy game (PGN)", this);
  paste_action_ = new QAction("Paste", this);
  paste_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  connect(copy_position_action_, &QAction::triggered, this, &MainWindow::copy_position);
  connect(copy_game_action_, &QAction::triggered, this, &MainWindow::copy_game);
  connect(paste_action_, &QAction::triggered, this, &MainWindow::paste_game);

  // The Moves entries are plain commands; the one used last carries a tick
  // (run_move_command).
  const struct {
    // A reference to the member pointer: the loop below creates the action and stores it in the
    // member through this field.
    QAction*& action;
    const char* caption;
    Qt::Key letter;
    // Qt::Key_unknown stands for no second shortcut.
    Qt::Key key;  // a second shortcut without Ctrl
    void (MainWindow::*command)();
  } moves[] = {
      {back_one_move_action_, "Back up one move", Qt::Key_B, Qt::Key_Left, &MainWindow::step_back},
      {forward_one_move_action_, "Forward one move", Qt::Key_F, Qt::Key_Right,
       &MainWindow::step_forward},
      {back_to_start_action_, "Back to start", Qt::Key_S, Qt::Key_Home, &MainWindow::back_to_start},
      {forward_to_end_action_, "Forward to end", Qt::Key_E, Qt::Key_End,
       &MainWindow::forward_to_end},
      {move_now_action_, "Move now", Qt::Key_M, Qt::Key_unknown, &MainWindow::move_now},
      {stop_thinking_action_, "Stop thinking", Qt::Key_H, Qt::Key_unknown,
       &MainWindow::stop_thinking},
  };
  // For "Back up one move" the list becomes Ctrl+B and Left; "Move now" gets Ctrl+M alone.
  for (const auto& move : moves) {
    move.action = new QAction(move.caption, this);
    // The menu shows the first key; the navigation entries answer the
    // arrow, Home and End keys as well.
    QList<QKeySequence> keys = {QKeySequence(Qt::CTRL | move.letter)};
    if (move.key != Qt::Key_unknown) keys << QKeySequence(move.key);
    move.action->setShortcuts(keys);
    connect(move.action, &QAction::triggered, this, move.command);
  }
  // There is nothing to stop yet; show_commands() enables the entry when the game offers the
  // command.
  stop_thinking_action_->setEnabled(false);
  hint_action_ = new QAction("Hint", this);
  hint_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  connect(hint_action_, &QAction::triggered, this, &MainWindow::ask_for_hint);
  // Created without a tick; create_move_list() sets it from the stored choice.
  move_list_action_ = checkable_action("Move list");
  move_list_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // triggered passes the new tick state as shown. The setChecked() inside show_move_list() does
  // not fire it again, so there is no loop.
  connect(move_list_action_, &QAction::triggered, this, &MainWindow::show_move_list);

  // The zoom, the level and the promotion piece are each one choice of
  // several: radio marks.
  auto* zoom_group = new QActionGroup(this);
  for (int i = 0; i < 8; ++i) {
    // The tick starts at the default zoom; i is both the row of kZoomTable and the index given to
    // choose_zoom().
    zoom_actions_[i] =
        checkable_action(board_view::kZoomTable[i].caption, i == board_view::kDefaultZoomIndex);
    zoom_group->addAction(zoom_actions_[i]);
    connect(zoom_actions_[i], &QAction::triggered, this, [this, i] { choose_zoom(i); });
  }
  const std::array<const char*, 10> levels = {
      "Level 1 - 0.5 sec", "Level 2 - 0.5 sec", "Level 3 - 0.5 sec", "Level 4 - 0.5 sec",
      "Level 5 - 0.5 sec", "Level 6 - 0.5 sec", "Level 7 - 1 sec",   "Level 8 - 3 sec",
      "Level 9 - 5 sec",   "Level 10 - 10 sec"};
  // Each level's rating as the strength bench measured it against
  // Stockfish's UCI_Elo levels (README, "Strength levels").
  const std::array<const char*, 10> ratings = {
      "about 1220 Elo", "about 1420 Elo", "about 1660 Elo", "about 1890 Elo", "about 2120 Elo",
      "about 2340 Elo", "about 2400 Elo", "about 2490 Elo", "about 2540 Elo", "about 2600 Elo"};
  auto* level_group = new QActionGroup(this);
  for (int i = 0; i < 10; ++i) {
    // Index 6 is "Level 7 - 1 sec", rated "about 2400 Elo". choose_level() receives the index from
    // 0, not the number in the caption, so captions and ratings must stay in step.
    level_actions_[i] = checkable_action(levels[i], i == 6);
    level_group->addAction(level_actions_[i]);
    // Menus hide tips by default; create_menus() turns them on for the strength menu.
    level_actions_[i]->setToolTip(ratings[i]);
    connect(level_actions_[i], &QAction::triggered, this, [this, i] { choose_level(i); });
  }
  // Pondering costs a full core while the user thinks; the tick shows the
  // stored choice, which start-up tells the engine.
  ponder_action_ = checkable_action("Ponder", game::stored_ponder_choice());
  ponder_action_->setToolTip("The computer thinks on your time too (a full processor core)");
  connect(ponder_action_, &QAction::triggered, this, &MainWindow::choose_pondering);
  const std::array<const char*, 4> pieces = {"Knight", "Bishop", "Rook", "Queen"};
  auto* promotion_group = new QActionGroup(this);
  for (int i = 0; i < 4; ++i) {
    // Index 3, the queen, is ticked at first.
    promotion_actions_[i] = checkable_action(pieces[i], i == 3);
    promotion_group->addAction(promotion_actions_[i]);
    // The piece code is counted up from kWhiteKnight, so "Queen" sends kWhiteKnight + 3. The
    // captions must keep the order of the piece codes.
    connect(promotion_actions_[i], &QAction::triggered, this,
            [this, i] { choose_promotion(static_cast<uint8_t>(kWhiteKnight + i)); });
  }

  flip_board_action_ = new QAction("Flip board", this);
  flip_board_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(flip_board_action_, &QAction::triggered, this, &MainWindow::flip_board);
  legal_move_dots_action_ = checkable_action("Legal-move dots", true);
  connect(legal_move_dots_action_, &QAction::triggered, this, &MainWindow::show_legal_move_dots);

  help_action_ = new QAction("Help", this);
  help_action_->setShortcut(QKeySequence(Qt::Key_F1));
  connect(help_action_, &QAction::triggered, this, &MainWindow::show_help);
  home_page_action_ = new QAction("HomePage", this);
  connect(home_page_action_, &QAction::triggered, this, &MainWindow::open_home_page);
}

// Makes an action that can carry a tick. It becomes checkable first, because a tick shows only on
// a checkable action, and the tick is set before any slot is connected, so no command runs.
QAction* MainWindow::checkable_action(const char* caption, bool checked) {
  auto* action = new QAction(caption, this);
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

void MainWindow::create_menus() {
  QMenuBar* bar = menuBar();
  auto* style = new CompactMenuBarStyle;
  // setStyle() does not take ownership, so the bar is made the style's parent and deletes it.
  style->setParent(bar);
  bar->setStyle(style);

  game_menu_ = bar->addMenu("Game");
  game_menu_->addActions({new_game_as_white_action_, new_game_as_black_action_});
  game_menu_->addSeparator();
  game_menu_->addActions({save_game_action_, load_game_action_});
  game_menu_->addSeparator();
  game_menu_->addActions({copy_position_action_, copy_game_action_, paste_action_});
  game_menu_->addSeparator();
  game_menu_->addAction(quit_action_);

  moves_menu_ = bar->addMenu("Moves");
  moves_menu_->addActions({back_one_move_action_, forward_one_move_action_, back_to_start_action_,
                           forward_to_end_action_});
  moves_menu_->addSeparator();
  moves_menu_->addActions({move_now_action_, stop_thinking_action_, hint_action_});
  moves_menu_->addSeparator();
  moves_menu_->addAction(move_list_action_);

  options_menu_ = bar->addMenu("Options");
  zoom_menu_ = options_menu_->addMenu("Zoom");
  for (QAction* action : zoom_actions_) zoom_menu_->addAction(action);
  strength_menu_ = options_menu_->addMenu("Computer strength");
  strength_menu_->setToolTipsVisible(true);
  for (QAction* action : level_actions_) strength_menu_->addAction(action);
  promotion_menu_ = options_menu_->addMenu("Promote next pawn to");
  for (QAction* action : promotion_actions_) promotion_menu_->addAction(action);
  options_menu_->addActions({flip_board_action_, legal_move_dots_action_, ponder_action_});
  // Needed for the tip on "Ponder"; the setting of one menu does not carry over to another.
  options_menu_->setToolTipsVisible(true);

  // Menu bar entries without a submenu run their command at once.
  bar->addAction(help_action_);
  bar->addAction(home_page_action_);
}

// The list is shown unless the user has hidden it.
void MainWindow::create_move_list() {
  move_list_window_ =
      new MoveListWindow(*this, control_.game(), [this](int16_t ply) { step_to_ply(ply); });
  // Any value but "0" shows the list, so it also appears on a first start.
  const bool shown =
      platform::read_setting(platform::kProgramTitle, "Settings", "MoveList", "1") != "0";
  // Tick and window are set directly instead of through show_move_list(), which would write the
  // setting just read.
  move_list_action_->setChecked(shown);
  move_list_window_->set_wanted(shown);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
  // A window manager can still ask for these states although the title bar has no maximise button.
  // Only the two filling flags are cleared, so a minimised window stays minimised. The call may
  // bring another state event, but by then neither flag is set and the handling ends.
  if (event->type() == QEvent::WindowStateChange && (windowState() & kFilling))
    setWindowState(windowState() & ~kFilling);
}

// Puts the window into its starting look and records the sizes the zoom calculates with. The
// layout has to be brought up to date before measuring, because Qt otherwise delays it and the
// client area could still have its size from before.
void MainWindow::prepare_for_start() {
  help_panel_->hide();
  toolbar_buttons_[5]->hide();
  // The zoom sizes the window as its client area plus what the menu bar takes.
  layout()->activate();
  client_width_ = client_area_->width();
  client_height_ = client_area_->height();
  // With a client area of 361 x 362 and a menu bar 22 pixels high, the window is 361 x 384 and the
  // extras are 0 and 22. width() and height() leave out the window manager's frame and title bar.
  frame_extra_width_ = width() - client_area_->width();
  frame_extra_height_ = height() - client_area_->height();
}

}  // namespace corvane::main_window
