// SPDX-License-Identifier: GPL-3.0-or-later
// What the New game dialog and the Games window share of the program's
// skin: the paper texture of the help panel behind them and the design's
// Tahoma, with the skinned OK and Cancel buttons at the bottom right.
#pragma once

#include <QString>

class QBoxLayout;
class QWidget;

namespace corvane::dialogs {
class SkinnedButton;
}

namespace corvane::games_view {

// The paper texture tiled behind the widget and the design font on it (the
// palette's own text colours kept, so that a disabled skinned button's
// caption is greyed as in the message boxes).
void dress_in_skin(QWidget& widget);

// A skinned button with the caption, at the help panel's button size.
dialogs::SkinnedButton* skinned_button(const QString& caption, QWidget* parent);

}  // namespace corvane::games_view
