// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/new_game_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/skinned_button.h"
#include "games_view/skinned_page.h"

namespace corvane::games_view {

namespace {

// Lays out the new game form, fills it from a given choice and reads it back as one. Row numbers
// of the clock list tie the parts together: untimed first, then the presets in their order, then
// custom, and both show_choice and clock_choice rely on that layout. Each change of the opponent
// kind or the clock runs follow_inputs, which enables the fields that matter and allows OK only
// while clock_choice returns a control.
constexpr int kUntimedRow = 0;
// The 1 stands for the untimed row, so preset i sits at row i + 1 and custom follows the last
// preset, however many there are.
constexpr int kCustomRow = 1 + static_cast<int>(game::kTimeControlPresets.size());

// A base of 180'000 ms with an increment of 2000 ms reads "3 min + 2 s", followed by the control's
// short text in brackets; a zero increment is left out.
QString preset_caption(const game::TimeControl& clock) {
  QString caption = QString("%1 min").arg(clock.base_ms / 60'000);
  if (clock.increment_ms > 0) caption += QString(" + %1 s").arg(clock.increment_ms / 1000);
  return caption + QString("   (%1)").arg(QString::fromStdString(game::time_control_text(clock)));
}

QLabel* heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

NewGameDialog::NewGameDialog(QWidget* parent, const game::NewGameChoice& choice,
                             const QStringList& level_captions)
    : QDialog(parent) {
  setWindowTitle("New game");
  dress_in_skin(*this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);

  grid->addWidget(heading("You play", this), 0, 0);
  auto* sides = new QHBoxLayout;
  // The order must match the values of SideChoice, since side_button and choice cast between the
  // enum and these positions.
  const char* side_captions[3] = {"White", "Black", "Random"};
  // Radio buttons with the same parent exclude one another by default. The separate groups for
  // side and opponent keep a click in one from clearing the other.
  auto* side_group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    side_buttons_[i] = new QRadioButton(side_captions[i], this);
    side_group->addButton(side_buttons_[i]);
    sides->addWidget(side_buttons_[i]);
  }
  sides->addStretch();
  grid->addLayout(sides, 0, 1);

  grid->addWidget(heading("Opponent", this), 1, 0);
  auto* opponent_group = new QButtonGroup(this);
  level_button_ = new QRadioButton("Level", this);
  rated_button_ = new QRadioButton("Rated", this);
  opponent_group->addButton(level_button_);
  opponent_group->addButton(rated_button_);
  level_box_ = new QComboBox(this);
  // The row of a caption is the level itself, as show_choice and choice use the index unchanged.
  level_box_->addItems(level_captions);
  rating_box_ = new QSpinBox(this);
  rating_box_->setRange(game::kLowestOpponentRating, game::kHighestOpponentRating);
  rating_box_->setSingleStep(game::kOpponentRatingStep);
  rating_box_->setSuffix(" Elo");
  // Typed values snap to the ratings offered.
  connect(rating_box_, &QSpinBox::editingFinished, this,
          [this] { rating_box_->setValue(game::opponent_rating_near(rating_box_->value())); });
  auto* level_row = new QHBoxLayout;
  level_row->addWidget(level_button_);
  level_row->addWidget(level_box_, 1);
  auto* rated_row = new QHBoxLayout;
  rated_row->addWidget(rated_button_);
  rated_row->addWidget(rating_box_, 1);
  grid->addLayout(level_row, 1, 1);
  grid->addLayout(rated_row, 2, 1);

  grid->addWidget(heading("Time control", this), 3, 0);
  clock_box_ = new QComboBox(this);
  clock_box_->addItem("None (the level's time a move)");
  // Presets must be added in array order between the two fixed entries, or the rows would no
  // longer match kCustomRow and clock_choice.
  for (const game::TimeControl& preset : game::kTimeControlPresets)
    clock_box_->addItem(preset_caption(preset));
  clock_box_->addItem("Custom");
  grid->addWidget(clock_box_, 3, 1);
  minutes_box_ = new QSpinBox(this);
  minutes_box_->setRange(0, game::kMaxCustomMinutes);
  minutes_box_->setSuffix(" min");
  increment_box_ = new QSpinBox(this);
  increment_box_->setRange(0, game::kMaxCustomIncrementSeconds);
  increment_box_->setPrefix("+ ");
  increment_box_->setSuffix(" s a move");
  auto* custom_row = new QHBoxLayout;
  custom_row->addWidget(minutes_box_);
  custom_row->addWidget(increment_box_);
  custom_row->addStretch();
  grid->addLayout(custom_row, 4, 1);

  ok_button_ = skinned_button("OK", this);
  cancel_button_ = skinned_button("Cancel", this);
  connect(ok_button_, &dialogs::SkinnedButton::clicked, this, [this] {
    if (ok_button_->button_enabled()) accept();
  });
  connect(cancel_button_, &dialogs::SkinnedButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_button_);
  buttons->addWidget(cancel_button_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->addLayout(grid);
  layout->addSpacing(10);
  layout->addLayout(buttons);

  // Filled before the signals are connected, so follow_inputs does not run on half-filled fields;
  // the call at the end then sets the enabled states once.
  show_choice(choice);
  for (QRadioButton* button : {level_button_, rated_button_})
    connect(button, &QRadioButton::toggled, this, &NewGameDialog::follow_inputs);
  connect(clock_box_, &QComboBox::currentIndexChanged, this, &NewGameDialog::follow_inputs);
  for (QSpinBox* box : {minutes_box_, increment_box_})
    connect(box, &QSpinBox::valueChanged, this, &NewGameDialog::follow_inputs);
  follow_inputs();
}

void NewGameDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Makes the same check as a click on OK. When OK is disabled the key is still used up here and
    // goes no further, while other keys, Escape among them, reach QDialog.
    if (ok_button_->button_enabled()) accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

QRadioButton* NewGameDialog::side_button(game::SideChoice side) const {
  return side_buttons_[static_cast<int>(side)];
}

void NewGameDialog::show_choice(const game::NewGameChoice& choice) {
  side_button(choice.side)->setChecked(true);
  (choice.rated_opponent ? rated_button_ : level_button_)->setChecked(true);
  level_box_->setCurrentIndex(choice.level);
  // Snapped to an offered rating, as typed values are.
  rating_box_->setValue(game::opponent_rating_near(choice.opponent_rating));
  // Custom is the fallback: an untimed clock moves to the first row, and a clock equal to a preset
  // moves to that preset's row. The preset at index 2, for example, selects row 3.
  int row = kCustomRow;
  if (!choice.clock.timed()) row = kUntimedRow;
  for (size_t i = 0; i < game::kTimeControlPresets.size(); ++i)
    if (choice.clock == game::kTimeControlPresets[i]) row = 1 + static_cast<int>(i);
  clock_box_->setCurrentIndex(row);
  // The custom fields start at the control chosen, or 10 + 0 untimed.
  const bool timed = choice.clock.timed();
  minutes_box_->setValue(timed ? static_cast<int>(choice.clock.base_ms / 60'000) : 10);
  increment_box_->setValue(timed ? static_cast<int>(choice.clock.increment_ms / 1000) : 0);
}

// Tells two cases apart: an untimed game is a default TimeControl, while an empty result means
// that the custom fields give no usable control.
std::optional<game::TimeControl> NewGameDialog::clock_choice() const {
  const int row = clock_box_->currentIndex();
  if (row == kUntimedRow) return game::TimeControl{};
  // Undoes the shift by the untimed row, so row 1 is the preset at index 0.
  if (row != kCustomRow) return game::kTimeControlPresets[row - 1];
  const auto custom = game::custom_time_control(minutes_box_->value(), increment_box_->value());
  if (!custom || !custom->timed()) return std::nullopt;
  return custom;
}

game::NewGameChoice NewGameDialog::choice() const {
  game::NewGameChoice choice;
  for (int i = 0; i < 3; ++i)
    if (side_buttons_[i]->isChecked()) choice.side = static_cast<game::SideChoice>(i);
  choice.rated_opponent = rated_button_->isChecked();
  choice.level = level_box_->currentIndex();
  // Snapped again here, because the box may hold a typed value whose editing has not finished yet.
  choice.opponent_rating = game::opponent_rating_near(rating_box_->value());
  // While the custom fields give no time this reads as untimed. An accepted dialog does not get
  // here that way, since OK and the Enter key both need a control.
  choice.clock = clock_choice().value_or(game::TimeControl{});
  return choice;
}

void NewGameDialog::follow_inputs() {
  // Disabled fields keep their values, so switching back and forth loses nothing typed.
  level_box_->setEnabled(level_button_->isChecked());
  rating_box_->setEnabled(rated_button_->isChecked());
  const bool custom = clock_box_->currentIndex() == kCustomRow;
  minutes_box_->setEnabled(custom);
  increment_box_->setEnabled(custom);
  // Both ways of accepting look at this state, so it has to be renewed after every change that
  // affects the clock.
  ok_button_->set_button_enabled(clock_choice().has_value());
}

}  // namespace corvane::games_view
