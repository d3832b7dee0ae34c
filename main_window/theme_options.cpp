// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/theme_options.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <string>

#include "board_view/board_view.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace corvane::main_window {

namespace {

// Builds two radio submenus, for the board's colours and for the pieces, and keeps each choice by
// name in the settings store. The constructor fills the menus, then looks up the stored names and
// shows the matching sets without saving or redrawing. A later click goes through choose_colours
// or choose_pieces, which show the set, store its name and redraw. Because names are stored rather
// than indexes, the sets can be reordered without changing a saved choice.
std::string stored_name(const char* key) {
  return platform::read_setting(platform::kProgramTitle, "Settings", key, "");
}

void store_name(const char* key, std::string_view name) {
  platform::write_setting(platform::kProgramTitle, "Settings", key, std::string(name));
}

// A new submenu of menu with one radio entry per set; each entry runs
// choose with its index.
template <typename Sets, typename Actions, typename Choose>
QMenu* add_radio_menu(QMenu& menu, const char* caption, const Sets& sets, Actions& actions,
                      const QObject* context, Choose choose) {
  QMenu* submenu = menu.addMenu(caption);
  // An action group is exclusive by default, so ticking one entry unticks the rest; show_colours
  // and show_pieces rely on this.
  auto* group = new QActionGroup(submenu);
  for (int i = 0; i < static_cast<int>(sets.size()); ++i) {
    const std::string_view name = sets[i].name;
    actions[i] = submenu->addAction(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    actions[i]->setCheckable(true);
    group->addAction(actions[i]);
    // triggered does not fire on setChecked, so restoring a choice never stores it again.
    QObject::connect(actions[i], &QAction::triggered, context, [choose, i] { choose(i); });
  }
  return submenu;
}

// set must be a reference to an element of sets itself, not a copy: the index is the distance
// between addresses, so the third element gives 2.
template <typename Sets>
int index_in(const Sets& sets, const typename Sets::value_type& set) {
  return static_cast<int>(&set - sets.data());
}

}  // namespace

ThemeOptions::ThemeOptions(QMenu& options_menu, board_view::BoardView& view, QObject* parent)
    : QObject(parent), view_(view) {
  using board_view::kBoardColourSets;
  using board_view::kPieceSets;
  colours_menu_ = add_radio_menu(options_menu, "Board colours", kBoardColourSets, colour_actions_,
                                 this, [this](int i) { choose_colours(i); });
  pieces_menu_ = add_radio_menu(options_menu, "Pieces", kPieceSets, piece_actions_, this,
                                [this](int i) { choose_pieces(i); });
  show_colours(
      index_in(kBoardColourSets, board_view::board_colours_named(stored_name(kBoardColoursKey))));
  show_pieces(index_in(kPieceSets, board_view::piece_set_named(stored_name(kPiecesKey))));
}

void ThemeOptions::choose_colours(int index) {
  show_colours(index);
  store_name(kBoardColoursKey, board_view::kBoardColourSets[index].name);
  view_.redraw();
}

void ThemeOptions::choose_pieces(int index) {
  show_pieces(index);
  store_name(kPiecesKey, board_view::kPieceSets[index].name);
  view_.redraw();
}

void ThemeOptions::show_colours(int index) {
  colour_actions_[index]->setChecked(true);
  view_.set_board_colours(board_view::kBoardColourSets[index]);
}

void ThemeOptions::show_pieces(int index) {
  piece_actions_[index]->setChecked(true);
  view_.set_piece_set(board_view::kPieceSets[index]);
}

}  // namespace corvane::main_window
