// SPDX-License-Identifier: GPL-3.0-or-later
// MessageBox: the program's own skinned message box and input box. Its
// properties read and write its loaded message window; show_message and
// ask_for_text fill in a whole box, show it modally and hand back the answer.
// The boxes these open share the instance's windows, so that a box's
// properties are those of the box on screen.
//
// The setters and entry points pass failures back as exceptions: a button
// set or icon kind outside 0..255 throws std::out_of_range.
#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <memory>

#include "dialogs/colour.h"

class QWidget;

namespace corvane::dialogs {

class MessageWindow;
class MessageWindowStack;

// Results of show_message and show.
inline constexpr int32_t kClosedWithoutButton = 0;
inline constexpr int32_t kAnsweredYes = 6;     // OK or Yes
inline constexpr int32_t kAnsweredNo = 7;      // No
inline constexpr int32_t kAnsweredCancel = 2;  // Cancel, or the three-button box's close button

// Button sets of set_button_set and show_message.
inline constexpr int32_t kOkButton = 0;
inline constexpr int32_t kYesNoButtons = 1;
inline constexpr int32_t kYesNoCancelButtons = 2;

// Icon kinds of set_icon_kind, show_message and ask_for_text.
inline constexpr int32_t kNoIcon = 0;
inline constexpr int32_t kCriticalIcon = 1;
inline constexpr int32_t kExclamationIcon = 2;
inline constexpr int32_t kInformationIcon = 3;
inline constexpr int32_t kQuestionIcon = 4;

class MessageBox {
 public:
  // `owner` is the window every box is kept above (the program's main window).
  explicit MessageBox(QWidget* owner = nullptr);

  // Whether a message window is loaded: from the first use of a property
  // until its box closes.
  bool window_loaded() const;

  QString caption() const;
  void set_caption(const QString& caption);
  QString prompt() const;
  void set_prompt(const QString& prompt);
  // kOkButton, kYesNoButtons or kYesNoCancelButtons; any other value shows
  // the window as designed, without arranging a button.
  uint8_t button_set() const { return button_set_; }
  void set_button_set(int32_t button_set);
  // Kept for the caller; nothing else reads it.
  uint8_t icon_kind() const { return icon_kind_; }
  void set_icon_kind(int32_t icon_kind);
  // The title bar's picture, shown in a 19 x 17 pixel box; null for none.
  QPixmap title_icon() const;
  void set_title_icon(const QPixmap& icon);
  Colour background_colour() const;
  void set_background_colour(Colour colour);
  Colour prompt_colour() const;
  void set_prompt_colour(Colour colour);
  Colour caption_colour() const;
  void set_caption_colour(Colour colour);
  Colour caption_shadow_colour() const;
  void set_caption_shadow_colour(Colour colour);
  // The first button's caption; the Yes colour is the same property.
  Colour ok_caption_colour() const;
  void set_ok_caption_colour(Colour colour);
  Colour yes_caption_colour() const;
  void set_yes_caption_colour(Colour colour);
  Colour no_caption_colour() const;
  void set_no_caption_colour(Colour colour);

  // A message box: `message` under `title` (the application's title when
  // empty) with the buttons of `button_set`. The title bar shows
  // `own_picture` when `use_own_picture`, else the icon of `icon_kind`
  // (kNoIcon, kCriticalIcon, kExclamationIcon, kInformationIcon,
  // kQuestionIcon; any other the built-in one).
  int32_t show_message(const QString& message, const QString& title, int32_t button_set,
                       int32_t icon_kind, bool use_own_picture, const QPixmap* own_picture,
                       Colour text_colour);
  // An input box with its top left corner at (left, top) on the screen in
  // twips; returns the text typed, or "" when cancelled.
  QString ask_for_text(const QString& message, const QString& title, int32_t icon_kind,
                       int32_t left, int32_t top, bool use_own_picture, const QPixmap* own_picture,
                       Colour text_colour);
  // Shows a message box with whatever the properties hold.
  int32_t show();
  // Shows an input box with whatever the properties hold.
  QString show_input();

 private:
  explicit MessageBox(std::shared_ptr<MessageWindowStack> windows);
  MessageWindow& window() const;

  // The entry points' steps: the texts, then the title picture and the colours.
  void fill_in_texts(const QString& message, const QString& title);
  void fill_in_look(int32_t icon_kind, bool use_own_picture, const QPixmap* own_picture,
                    Colour text_colour);

  std::shared_ptr<MessageWindowStack> windows_;
  uint8_t button_set_ = 0;
  uint8_t icon_kind_ = 3;
};

}  // namespace corvane::dialogs
