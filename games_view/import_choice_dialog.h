// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of games to take in from a PGN file that holds several: the
// file's games, one line each, of which the user adds the ones selected or
// all of them.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QListWidget;

namespace corvane::dialogs {
class SkinnedButton;
}

namespace corvane::games_view {

class ImportChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  // games: a line for each game of the file ("White - Black, 1-0, 34 moves").
  ImportChoiceDialog(QWidget* parent, const QStringList& games);

  // The indices of the games to add, in the file's order, once accepted:
  // the selected ones after "Add", every one after "Add all".
  const std::vector<int>& chosen() const { return chosen_; }

  QListWidget* list() const { return list_; }
  dialogs::SkinnedButton* add_button() const { return add_button_; }
  dialogs::SkinnedButton* add_all_button() const { return add_all_button_; }
  dialogs::SkinnedButton* cancel_button() const { return cancel_button_; }

 private:
  void add_selected();

  QListWidget* list_ = nullptr;
  dialogs::SkinnedButton* add_button_ = nullptr;
  dialogs::SkinnedButton* add_all_button_ = nullptr;
  dialogs::SkinnedButton* cancel_button_ = nullptr;
  std::vector<int> chosen_;
};

}  // namespace corvane::games_view
