// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/import_choice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/skinned_button.h"
#include "games_view/skinned_page.h"

namespace corvane::games_view {

// Lets the user pick games from a list and leaves the picked row numbers in chosen_, which callers
// read once the dialog is accepted. Each list row stands at the same index as its text in games,
// so a row number is the game's index. Add and a double-click share add_selected, Add all takes
// every row, and Cancel rejects.
ImportChoiceDialog::ImportChoiceDialog(QWidget* parent, const QStringList& games)
    : QDialog(parent) {
  setWindowTitle("Import games");
  dress_in_skin(*this);
  auto* prompt =
      new QLabel(QString("The file holds %1 games. Add the ones you select, or all of them.")
                     .arg(games.size()),
                 this);
  prompt->setWordWrap(true);
  list_ = new QListWidget(this);
  list_->addItems(games);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Also selects the first row, so Add has something to take from the start.
  if (!games.isEmpty()) list_->setCurrentRow(0);
  add_button_ = skinned_button("Add", this);
  add_all_button_ = skinned_button("Add all", this);
  cancel_button_ = skinned_button("Cancel", this);
  connect(add_button_, &dialogs::SkinnedButton::clicked, this, &ImportChoiceDialog::add_selected);
  connect(list_, &QListWidget::itemDoubleClicked, this, &ImportChoiceDialog::add_selected);
  connect(add_all_button_, &dialogs::SkinnedButton::clicked, this, [this] {
    chosen_.clear();
    for (int i = 0; i < list_->count(); ++i) chosen_.push_back(i);
    accept();
  });
  connect(cancel_button_, &dialogs::SkinnedButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(add_button_);
  buttons->addWidget(add_all_button_);
  buttons->addWidget(cancel_button_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->addWidget(prompt);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  resize(420, 300);
}

void ImportChoiceDialog::add_selected() {
  chosen_.clear();
  // Going through the rows in order keeps the indices ascending, whatever order they were clicked
  // in.
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) chosen_.push_back(i);
  // With nothing selected the dialog stays open.
  if (!chosen_.empty()) accept();
}

}  // namespace corvane::games_view
