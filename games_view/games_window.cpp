// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/games_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/skinned_button.h"
#include "games_view/skinned_page.h"

namespace corvane::games_view {

namespace {

// Builds the games list and keeps its table, filter and buttons in step. Rows given to show_games
// become items of a standard model, which a word-matching proxy sorts and narrows before the table
// shows them, so row numbers in the methods below are the proxy's, not positions in the caller's
// list. A game's id travels with its date cell and is what the selection methods and the open and
// export signals work with. Selection changes run through follow_selection, which decides whether
// Open and Export may be used.
constexpr int kSortRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;

// A row passes the filter when each of the filter's words is found in one
// of its cells, without regard to case: "black 5+0" finds the games played
// as Black at five minutes.
class WordFilter final : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void set_words(const QString& text) {
    // Runs of spaces yield no empty words, and an empty text yields no words at all, which lets
    // every row pass.
    words_ = text.split(' ', Qt::SkipEmptyParts);
    // The proxy does not know of words_, so it must be told to test its rows again.
    invalidateFilter();
  }

 protected:
  // Reads the displayed text, not the sort keys, so a word matches what the user sees. Different
  // words may match in different columns, but one word without a match rejects the row.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QAbstractItemModel* source = sourceModel();
    for (const QString& word : words_) {
      bool found = false;
      for (int column = 0; column < source->columnCount() && !found; ++column)
        found = source->index(row, column, parent)
                    .data()
                    .toString()
                    .contains(word, Qt::CaseInsensitive);
      if (!found) return false;
    }
    return true;
  }

 private:
  QStringList words_;
};

// Keeps the shown text apart from the key sorted by: as text "10" would come before "9", as
// numbers it does not. The new item has no owner until its row is appended to the model.
QStandardItem* cell(const QString& text, const QVariant& sort_key, bool right = false) {
  auto* item = new QStandardItem(text);
  item->setData(sort_key, kSortRole);
  item->setEditable(false);
  if (right) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

QList<QStandardItem*> cells_of(const GameRow& row) {
  QList<QStandardItem*> cells(GamesWindow::kColumnCount);
  // Shown to the minute but sorted by the millisecond, so games begun within the same minute still
  // keep their order in time.
  cells[GamesWindow::kDate] =
      cell(row.date.toString("yyyy-MM-dd hh:mm"), row.date.toMSecsSinceEpoch());
  // Only the date cell carries the id, so every lookup of an id has to go through column kDate.
  cells[GamesWindow::kDate]->setData(QVariant::fromValue<qint64>(row.id), kIdRole);
  cells[GamesWindow::kSide] = cell(row.side, row.side);
  cells[GamesWindow::kOpponent] = cell(row.opponent, row.opponent);
  // An unknown rating (0) leaves the cell blank and sorts below every known one.
  cells[GamesWindow::kRating] =
      cell(row.opponent_rating > 0 ? QString::number(row.opponent_rating) : QString(),
           row.opponent_rating, true);
  // Untimed games sort first, then by the game's base time, then increment.
  cells[GamesWindow::kTimeControl] = cell(row.time_control, row.time_control);
  {
    int minutes = -1, increment = 0;
    const QStringList parts = row.time_control.split('+');
    if (parts.size() == 2) {
      minutes = parts[0].toInt();
      increment = parts[1].toInt();
    }
    // Replaces the text key set above. "5+3" gives 5003 and "10+0" gives 10000, while "none" has
    // no two parts and stays at -1000, below all timed games. Minutes weigh 1000 so that an
    // increment under 1000 cannot outrank a longer base time.
    cells[GamesWindow::kTimeControl]->setData(minutes * 1000 + increment, kSortRole);
  }
  cells[GamesWindow::kResult] = cell(row.result, row.result);
  cells[GamesWindow::kMoves] = cell(QString::number(row.moves), row.moves, true);
  // A game without an accuracy gets the key -1, which puts it below even 0 %.
  cells[GamesWindow::kAccuracy] =
      row.accuracy ? cell(QString::number(*row.accuracy, 'f', 1) + " %", *row.accuracy, true)
                   : cell(QString(), -1.0, true);
  return cells;
}

}  // namespace

GamesWindow::GamesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Games");
  dress_in_skin(*this);
  model_ = new QStandardItemModel(0, kColumnCount, this);
  // The labels must follow the order of the Column enum, whose values serve as column numbers
  // throughout.
  model_->setHorizontalHeaderLabels(
      {"Date", "Side", "Opponent", "Rating", "Time", "Result", "Moves", "Accuracy"});
  auto* filter = new WordFilter(this);
  filter->setSourceModel(model_);
  // Without this the proxy would compare the displayed texts and ignore the keys set in cell.
  filter->setSortRole(kSortRole);
  sorted_ = filter;

  filter_field_ = new QLineEdit(this);
  filter_field_->setPlaceholderText("Filter: words found in a game's row");
  filter_field_->setClearButtonEnabled(true);
  connect(filter_field_, &QLineEdit::textChanged, this,
          [filter](const QString& text) { filter->set_words(text); });
  rating_label_ = new QLabel("No rated games yet", this);
  QFont bold = rating_label_->font();
  bold.setBold(true);
  rating_label_->setFont(bold);
  auto* top = new QHBoxLayout;
  top->addWidget(filter_field_, 1);
  top->addSpacing(12);
  top->addWidget(rating_label_);

  table_ = new QTableView(this);
  table_->setModel(sorted_);
  table_->setSortingEnabled(true);
  // Comes after sorting is enabled, which itself sorts by the header's current column; this call
  // then puts the newest games first.
  table_->sortByColumn(kDate, Qt::DescendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->setAlternatingRowColors(true);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(kResult, QHeaderView::Stretch);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  QPalette palette = table_->palette();
  palette.setColor(QPalette::Highlight, QColor(255, 224, 128));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  table_->setPalette(palette);
  connect(table_, &QTableView::doubleClicked, this, &GamesWindow::open_current);
  // The selection model belongs to the model set on the view, so this connection has to come after
  // setModel.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &GamesWindow::follow_selection);

  rating_plot_ = new RatingPlot(this);

  open_button_ = skinned_button("Open", this);
  import_button_ = skinned_button("Import...", this);
  export_button_ = skinned_button("Export...", this);
  close_button_ = skinned_button("Close", this);
  export_button_->setToolTip("Writes the selected games to a PGN file");
  connect(open_button_, &dialogs::SkinnedButton::clicked, this, [this] {
    if (open_button_->button_enabled()) open_current();
  });
  connect(import_button_, &dialogs::SkinnedButton::clicked, this, &GamesWindow::import_requested);
  connect(export_button_, &dialogs::SkinnedButton::clicked, this, [this] {
    if (!export_button_->button_enabled()) return;
    QList<qint64> ids;
    // Copied one by one because int64_t and qint64 may be distinct types on some platforms, and
    // the signal carries a QList of the latter.
    for (int64_t id : selected_ids()) ids.append(id);
    emit export_requested(ids);
  });
  connect(close_button_, &dialogs::SkinnedButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open_button_);
  buttons->addWidget(import_button_);
  buttons->addWidget(export_button_);
  buttons->addStretch();
  buttons->addWidget(close_button_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addLayout(top);
  layout->addWidget(table_, 3);
  layout->addWidget(rating_plot_, 1);
  layout->addLayout(buttons);
  resize(640, 460);
  // Nothing is selected yet, so this starts Open and Export disabled.
  follow_selection();
}

void GamesWindow::show_games(const std::vector<GameRow>& rows) {
  // Taken before the rows go, since removing them drops their selection; the ids then find the
  // same games among the new rows.
  const std::vector<int64_t> selected = selected_ids();
  model_->removeRows(0, model_->rowCount());
  for (const GameRow& row : rows) model_->appendRow(cells_of(row));
  select_ids(selected);
  // Called directly because select_ids causes no selection signal when the selection is empty
  // before and after.
  follow_selection();
}

void GamesWindow::show_rating(double rating, double deviation, std::vector<RatingPoint> history) {
  rating_label_->setText(
      QString("Your rating: %1 \u00b1 %2").arg(std::lround(rating)).arg(std::lround(deviation)));
  rating_plot_->show_points(std::move(history));
}

std::vector<int64_t> GamesWindow::shown_ids() const {
  std::vector<int64_t> ids;
  for (int row = 0; row < sorted_->rowCount(); ++row)
    ids.push_back(sorted_->index(row, kDate).data(kIdRole).toLongLong());
  return ids;
}

std::vector<int64_t> GamesWindow::selected_ids() const {
  std::vector<int64_t> ids;
  const QItemSelectionModel* selection = table_->selectionModel();
  // Walks the proxy's rows from the top, so the ids come out in the order shown, and rows the
  // filter hides are left out.
  for (int row = 0; row < sorted_->rowCount(); ++row)
    if (selection->isRowSelected(row, QModelIndex()))
      ids.push_back(sorted_->index(row, kDate).data(kIdRole).toLongLong());
  return ids;
}

void GamesWindow::select_ids(const std::vector<int64_t>& ids) {
  QItemSelection selection;
  for (int row = 0; row < sorted_->rowCount(); ++row) {
    const QModelIndex index = sorted_->index(row, kDate);
    // Ids with no visible row are passed over. The range spans all columns because isRowSelected,
    // used by selected_ids, counts a row only when it is selected in full.
    if (std::find(ids.begin(), ids.end(), index.data(kIdRole).toLongLong()) != ids.end())
      selection.select(index, sorted_->index(row, kColumnCount - 1));
  }
  table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void GamesWindow::sort_by(Column column, Qt::SortOrder order) {
  table_->sortByColumn(column, order);
}

void GamesWindow::open_current() {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid()) return;
  // The current index may lie in any column, so the id is fetched from the date cell of its row.
  emit open_requested(sorted_->index(current.row(), kDate).data(kIdRole).toLongLong());
}

void GamesWindow::follow_selection() {
  const bool any = !selected_ids().empty();
  // Open acts on the one current row, Export on the whole selection, so Open also needs a valid
  // current index.
  open_button_->set_button_enabled(any && table_->currentIndex().isValid());
  export_button_->set_button_enabled(any);
}

}  // namespace corvane::games_view
