// SPDX-License-Identifier: GPL-3.0-or-later
// The Zoom command: the board stretched by the chosen factor, the window
// sized to it, its menu bar's font fitted to its width and its parts
// placed; and the zoom kept across runs.
#include "board_view/zoom.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <charconv>
#include <cmath>
#include <string>

#include "board_view/board_view.h"
#include "main_window/main_window.h"
#include "main_window/menu_bar_font.h"
#include "main_window/toolbar_button.h"
#include "main_window/window_layout.h"
#include "platform/program_title.h"
#include "platform/settings_store.h"

namespace corvane::main_window {

namespace {

using board_view::kDefaultZoomIndex;
using board_view::kZoomTable;
using board_view::zoomed;

constexpr const char* kSection = "Settings";

// A stored zoom index, or -1 when the text is not a whole number 0..7.
int parse_zoom_index(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  int value = -1;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || value < 0 || value > 7) return -1;
  return value;
}

}  // namespace

void MainWindow::choose_zoom(int index) {
  const bool known = index >= 0 && index < static_cast<int>(kZoomTable.size());
  // Tick the chosen item alone; the toolbar pictures stretch over their size.
  for (QAction* action : zoom_actions_) action->setChecked(false);
  for (ToolbarButton* button : toolbar_buttons_) button->setScaledContents(true);
  if (known) zoom_actions_[index]->setChecked(true);
  // The zoom is written under "Wsize" and read under "WSize": the store's
  // keys ignore case, so both name one entry.
  platform::write_setting(platform::kProgramTitle, kSection, "Wsize", std::to_string(index));
  // An index outside the table keeps the zoom; the layout follows it.
  int level = -1;
  for (int i = 0; i < static_cast<int>(kZoomTable.size()); ++i)
    if (kZoomTable[i].factor == board_view_->zoom()) level = i;
  if (known) level = index;
  if (level < 0) level = kDefaultZoomIndex;
  const float factor = kZoomTable[level].factor;
  const WindowLayout places = layout_at_zoom(level);
  QFont font = status_line_->font();
  font.setPixelSize(static_cast<int>(std::lround(kZoomTable[level].font_size * 96.0 / 72.0)));
  status_line_->setFont(font);
  // The client area is fixed to the zoomed size first, so that the window's
  // layout lets the window shrink as well as grow; the window then adds its
  // frame and menu bar. The window keeps that size: the board does not grow
  // with it, so a larger window would only show an empty margin.
  client_area_->setFixedSize(places.client.size());
  if (QLayout* window_layout = layout()) window_layout->activate();
  const int window_width = zoomed(client_width_, factor) + frame_extra_width_;
  fit_menu_bar_font(*menuBar(), window_width);
  setFixedSize(window_width, zoomed(client_height_, factor) + frame_extra_height_);
  // The strip stays hidden while its pictures move.
  toolbar_strip_->hide();
  toolbar_strip_->setGeometry(places.toolbar_strip);
  // The help panel is centred, keeping its size.
  const QSize panel = help_panel_->size();
  help_panel_->move(static_cast<int>(std::floor((places.client.width() - panel.width()) / 2.0)) - 1,
                    static_cast<int>(std::floor((places.client.height() - panel.height()) / 2.0)));
  for (int i = 0; i < 6; ++i) toolbar_buttons_[i]->setGeometry(places.toolbar_buttons[i]);
  for (int i = 0; i < 2; ++i)
    turn_markers_[i]->setGeometry(places.turn_markers[board_turned_ ? 1 - i : i]);
  status_line_->setGeometry(places.status_line);
  board_view_->set_zoom(factor);
  board_view_->redraw();
  toolbar_strip_->show();
}

void MainWindow::restore_saved_zoom() {
  const int stored = parse_zoom_index(platform::read_setting(
      platform::kProgramTitle, kSection, "WSize", std::to_string(kDefaultZoomIndex)));
  choose_zoom(stored >= 0 ? stored : kDefaultZoomIndex);
}

}  // namespace corvane::main_window
