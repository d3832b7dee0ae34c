// SPDX-License-Identifier: GPL-3.0-or-later
// The Games window: every game the player has played or taken in, one row
// each (date, the player's side, the opponent and its rating, the time
// control, the result, the moves and, once reviewed, the accuracy),
// sortable by any column and narrowed by a filter text; the player's
// rating with its plot over time below. A double-click or "Open" asks for
// the game, the import and export buttons ask for those; the window does
// nothing with files itself.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "games_view/rating_plot.h"

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace corvane::dialogs {
class SkinnedButton;
}

namespace corvane::games_view {

// One game as the list shows it.
struct GameRow {
  int64_t id = 0;  // the caller's key of the game
  QDateTime date;
  QString side;                    // "White" or "Black"
  QString opponent;                // "Level 7", "Rated opponent"
  int opponent_rating = 0;         // 0: none known
  QString time_control;            // "5+0", "none"
  QString result;                  // "1-0", "0-1", "1/2-1/2", "*", with its reason
  int moves = 0;                   // full moves
  std::optional<double> accuracy;  // percent, once reviewed
};

class GamesWindow : public QWidget {
  Q_OBJECT

 public:
  enum Column {
    kDate,
    kSide,
    kOpponent,
    kRating,
    kTimeControl,
    kResult,
    kMoves,
    kAccuracy,
    kColumnCount
  };

  explicit GamesWindow(QWidget* parent = nullptr);

  // Replaces the rows; the sort order and the filter stay.
  void show_games(const std::vector<GameRow>& rows);
  // The player's rating and its deviation, and its history.
  void show_rating(double rating, double deviation, std::vector<RatingPoint> history);

  // The ids of the rows as they stand now (sorted and filtered), and of
  // the rows selected, in that order.
  std::vector<int64_t> shown_ids() const;
  std::vector<int64_t> selected_ids() const;
  // Selects the rows with these ids (tests, and after an import).
  void select_ids(const std::vector<int64_t>& ids);

  QTableView* table() const { return table_; }
  QLineEdit* filter_field() const { return filter_field_; }
  QLabel* rating_label() const { return rating_label_; }
  RatingPlot* rating_plot() const { return rating_plot_; }
  dialogs::SkinnedButton* open_button() const { return open_button_; }
  dialogs::SkinnedButton* import_button() const { return import_button_; }
  dialogs::SkinnedButton* export_button() const { return export_button_; }
  // Sorts by the column as a click on its header does.
  void sort_by(Column column, Qt::SortOrder order);

 signals:
  void open_requested(qint64 id);
  void import_requested();
  void export_requested(QList<qint64> ids);

 private:
  void open_current();
  void follow_selection();

  QStandardItemModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QTableView* table_ = nullptr;
  QLineEdit* filter_field_ = nullptr;
  QLabel* rating_label_ = nullptr;
  RatingPlot* rating_plot_ = nullptr;
  dialogs::SkinnedButton* open_button_ = nullptr;
  dialogs::SkinnedButton* import_button_ = nullptr;
  dialogs::SkinnedButton* export_button_ = nullptr;
  dialogs::SkinnedButton* close_button_ = nullptr;
};

}  // namespace corvane::games_view
