// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/move_list_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "game/game.h"
#include "main_window/thinking_label.h"
#include "notation/fen_check.h"
#include "review_view/move_mark.h"

namespace corvane::main_window {

namespace {

// The width inside the window's frame; attach_to_main_window adds the frame's own width before it
// tests for room on the screen.
constexpr int kWidth = 176;
constexpr int kNumberColumn = 0;
const QColor kHighlight(255, 224, 128);

// The record's marker for White's missing first move; like the result
// tokens it is no move to step to.
constexpr std::string_view kMissingMove = "-";

// Runs to stored_plies, not shown_ply, so the list doesn't get shorter when the board shows an
// earlier position.
std::vector<std::string> recorded_moves(const game::Game& game) {
  std::vector<std::string> moves;
  for (int ply = 1; ply <= game.stored_plies; ++ply) moves.push_back(game.half_move_text(ply));
  return moves;
}

// A start position that fails the check numbers the rows from 1; one whose move number is 12
// labels the first row "12.".
int first_move_number(const std::string& start_fen) {
  const auto checked = notation::check_fen(start_fen);
  const auto* fen = std::get_if<notation::CheckedFen>(&checked);
  return fen ? fen->fullmove_number : 1;
}

// Where half-move ply (from 1) stands in the table.
struct Cell {
  int row, column;
};
// Odd half-moves go to column 1, even ones to column 2. Ply 5 gives row (5 - 1) / 2 = 2 and column
// 2 - 1 = 1; ply 6 gives row 2, column 2. ply_at computes the inverse.
Cell cell_of(int ply) { return {(ply - 1) / 2, 2 - ply % 2}; }

QTableWidgetItem* fixed_item(const QString& text, bool clickable) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(clickable ? Qt::ItemIsEnabled : Qt::NoItemFlags);
  return item;
}

}  // namespace

// Both references are kept, so the main window and the game must outlive this window. The flags
// and WA_ShowWithoutActivating leave the keyboard focus with the main window when the list appears
// or is clicked.
MoveListWindow::MoveListWindow(QWidget& main_window, const game::Game& game, StepRequest step_to)
    : QWidget(&main_window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowDoesNotAcceptFocus),
      main_window_(main_window),
      game_(game),
      step_to_(std::move(step_to)) {
  setWindowTitle("Move list");
  setAttribute(Qt::WA_ShowWithoutActivating);
  table_ = new QTableWidget(0, 3, this);
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->setShowGrid(false);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->horizontalHeader()->setSectionResizeMode(kNumberColumn, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  // ply_at gives 0 for the number column and for cells without a move, so such a click asks for no
  // step.
  connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (const int ply = ply_at(row, column); ply > 0) step_to_(ply);
    // A refused step leaves the highlight where the board is.
    highlight_shown_ply();
  });
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(0);
  auto* layout = new QVBoxLayout;
  row_->addLayout(layout);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
  thinking_label_ = new ThinkingLabel(this);
  layout->addWidget(thinking_label_);
  main_window_.installEventFilter(this);
  attach_to_main_window();
}

// Searches for the column because its index in the row changes from 0 to 1 once add_review_parts
// has put the side bar before it.
void MoveListWindow::add_above_list(QWidget* part) {
  // The list's column: the row's one layout, beside the review's bar.
  for (int i = 0; i < row_->count(); ++i)
    if (auto* column = qobject_cast<QBoxLayout*>(row_->itemAt(i)->layout())) {
      column->insertWidget(0, part);
      return;
    }
}

// Call this once, and before add_above_list: index 1 of the column is the place just under the
// table only while the table is still first in it.
void MoveListWindow::add_review_parts(QWidget& side_bar, QWidget& panel) {
  row_->insertWidget(0, &side_bar);
  // The side bar has just taken index 0, so the list's column is now item 1; the cast relies on
  // that.
  auto* column = static_cast<QBoxLayout*>(row_->itemAt(1)->layout());
  column->insertWidget(1, &panel);
}

void MoveListWindow::set_marks(std::vector<review_view::MoveMark> marks) {
  marks_ = std::move(marks);
  show_marks();
}

// Each text is built anew from shown_moves_, so repeated calls don't pile up signs, and an empty
// brush takes back an earlier mark's colour. Marks are matched by position alone: with two marks
// and five half-moves, plies 3 to 5 are plain.
void MoveListWindow::show_marks() {
  for (int ply = 1; ply <= static_cast<int>(shown_moves_.size()); ++ply) {
    const auto [row, column] = cell_of(ply);
    QTableWidgetItem* item = table_->item(row, column);
    if (!item || ply_at(row, column) == 0) continue;
    const review_view::MoveMark mark =
        ply <= static_cast<int>(marks_.size()) ? marks_[ply - 1] : review_view::MoveMark::kNone;
    item->setText(QString::fromStdString(shown_moves_[ply - 1]) + review_view::mark_sign(mark));
    item->setForeground(mark == review_view::MoveMark::kNone ? QBrush()
                                                             : review_view::mark_colour(mark));
  }
}

void MoveListWindow::set_wanted(bool wanted) {
  wanted_ = wanted;
  update_visibility();
}

// Showing comes last, so that the window appears already in place and with the current record.
void MoveListWindow::update_visibility() {
  const bool visible = wanted_ && main_window_.isVisible() && !main_window_.isMinimized();
  if (visible == isVisible()) return;
  if (visible) {
    attach_to_main_window();
    follow_game();
  }
  setVisible(visible);
}

bool MoveListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &main_window_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
        attach_to_main_window();
        break;
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::WindowStateChange:
        update_visibility();
        break;
      default:
        break;
    }
  }
  // The event is only observed here; the base class's answer lets the main window handle it as
  // usual.
  return QWidget::eventFilter(watched, event);
}

void MoveListWindow::attach_to_main_window() {
  const QRect main = main_window_.frameGeometry();
  // resize() counts without the frame, while the main window's height is taken with it. With a
  // main frame 500 high and an own frame of 30, the inside becomes 470 and the outer edges line
  // up.
  const int own_frame_height = frameGeometry().height() - height();
  resize(kWidth, main.height() - own_frame_height);
  // At the right edge when it fits on the screen there, else at the left
  // edge; with room on neither side it stands inside the screen, over the
  // main window.
  const int outer_width = kWidth + frameGeometry().width() - width();
  const QRect screen = main_window_.screen()->availableGeometry();
  // With the main window at 100..459 and an outer width of 180, left is 460 and the list ends at
  // 639. On a screen 0..599 that is too far; the left side gives 100 - 180 = -80, also outside, so
  // it ends up at 600 - 180 = 420.
  int left = main.right() + 1;
  if (left + outer_width - 1 > screen.right()) left = main.left() - outer_width;
  if (left < screen.left()) left = std::max(screen.left(), screen.right() + 1 - outer_width);
  move(left, main.top());
}

// The start position is compared too, since equal moves may need other row numbers. The highlight
// is renewed even when the rows stay, because a step changes only shown_ply.
void MoveListWindow::follow_game() {
  if (game_.start_fen != shown_start_fen_ || recorded_moves(game_) != shown_moves_) rebuild_rows();
  highlight_shown_ply();
}

void MoveListWindow::rebuild_rows() {
  // The copies are taken first because ply_at and show_marks, used below, read shown_moves_ and
  // not the game.
  shown_moves_ = recorded_moves(game_);
  shown_start_fen_ = game_.start_fen;
  const int first_number = first_move_number(shown_start_fen_);
  // Rounds up, so that a last move by one side alone still gets a row: five half-moves give 6 / 2
  // = 3 rows, none gives 0. The unfilled cell then has no item, which is why readers of the table
  // test for null.
  const int rows = static_cast<int>(shown_moves_.size() + 1) / 2;
  table_->clearContents();
  table_->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    auto* number = fixed_item(QString::number(first_number + row) + ".", false);
    number->setForeground(Qt::darkGray);
    number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, kNumberColumn, number);
  }
  for (int ply = 1; ply <= static_cast<int>(shown_moves_.size()); ++ply) {
    const std::string& cell = shown_moves_[ply - 1];
    const bool missing = cell == kMissingMove;
    const QString text = missing ? QStringLiteral("...") : QString::fromStdString(cell);
    const auto [row, column] = cell_of(ply);
    table_->setItem(row, column, fixed_item(text, ply_at(row, column) > 0));
  }
  // New items carry no marks, so the stored ones are written again after each rebuild.
  show_marks();
}

int MoveListWindow::ply_at(int row, int column) const {
  if (column < 1 || column > 2 || row < 0) return 0;
  // For example, row 2 and column 1 give 2 * 2 + 1 = 5.
  const int ply = 2 * row + column;
  if (ply > static_cast<int>(shown_moves_.size())) return 0;
  const std::string& cell = shown_moves_[ply - 1];
  if (cell.empty() || is_result_token(cell)) return 0;
  return ply;
}

// Clears every move cell first, so at most one stays highlighted; at the start position, where
// shown_ply is 0, none is.
void MoveListWindow::highlight_shown_ply() {
  for (int row = 0; row < table_->rowCount(); ++row)
    for (int column = 1; column <= 2; ++column)
      if (QTableWidgetItem* item = table_->item(row, column)) item->setBackground(Qt::NoBrush);
  const int ply = game_.shown_ply;
  if (ply < 1 || ply > static_cast<int>(shown_moves_.size())) return;
  const auto [row, column] = cell_of(ply);
  QTableWidgetItem* item = table_->item(row, column);
  if (!item || ply_at(row, column) == 0) return;
  item->setBackground(kHighlight);
  // A row just added is laid out only when the events are next processed;
  // scrolling before that stops short of it, and after the user's move
  // that ends the game nothing scrolls again.
  table_->doItemsLayout();
  table_->scrollToItem(item);
}

// Reads the answer back from the cells' backgrounds, so it tells what the table really displays,
// not what the game says.
int MoveListWindow::highlighted_ply() const {
  for (int row = 0; row < table_->rowCount(); ++row)
    for (int column = 1; column <= 2; ++column)
      if (const QTableWidgetItem* item = table_->item(row, column);
          item && item->background().style() != Qt::NoBrush)
        return 2 * row + column;
  return 0;
}

}  // namespace corvane::main_window
