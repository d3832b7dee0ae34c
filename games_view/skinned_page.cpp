// SPDX-License-Identifier: GPL-3.0-or-later
#include "games_view/skinned_page.h"

#include <QPalette>
#include <QWidget>

#include "board_view/board_art.h"
#include "dialogs/skinned_button.h"
#include "platform/fonts.h"

namespace corvane::games_view {

// Gives widgets the shared look: the palette is copied from the widget's own, so that just the
// Window brush changes, and the automatic fill makes that brush show. Buttons get their caption
// and one fixed size.
void dress_in_skin(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(board_view::paper_texture())));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
  widget.setFont(platform::design_font(platform::FontFace::kTahoma, 8.25));
}

dialogs::SkinnedButton* skinned_button(const QString& caption, QWidget* parent) {
  auto* button = new dialogs::SkinnedButton(parent);
  button->set_caption(caption);
  button->setFixedSize(72, 24);
  return button;
}

}  // namespace corvane::games_view
