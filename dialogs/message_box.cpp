// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_box.h"

#include <QApplication>
#include <stdexcept>

#include "dialogs/message_window.h"
#include "dialogs/message_window_stack.h"
#include "platform/program_title.h"

namespace corvane::dialogs {
namespace {

// Fills in a skinned message window, runs it modally and turns the way it was closed into a number
// or a text. The box holds little itself: texts, colours and the title picture live in the window
// that the shared stack calls current, while the button set and icon kind are bytes kept here. The
// one-call entry points prepare a window on the stack, wrap it in a second box on the same stack,
// fill in texts and look, and then show it. Showing lays the window out, blocks until it closes,
// reads the answer and unloads the window.
uint8_t to_byte(int32_t value, const char* property) {
  if (value < 0 || value > 255) throw std::out_of_range(property);
  return static_cast<uint8_t>(value);
}

// OK and Yes both give 6, so a caller tests one value for agreement whichever button set was
// shown. kNone, left when no button recorded an answer, falls out of the switch to 0.
int32_t result_of(PressedButton pressed) {
  switch (pressed) {
    case PressedButton::kOk:
    case PressedButton::kYes:
      return kAnsweredYes;
    case PressedButton::kNo:
      return kAnsweredNo;
    case PressedButton::kCancel:
      return kAnsweredCancel;
    case PressedButton::kNone:
      break;
  }
  return kClosedWithoutButton;
}

}  // namespace

MessageBox::MessageBox(QWidget* owner) : windows_(std::make_shared<MessageWindowStack>(owner)) {}

// Shares an existing stack instead of starting one, so a box built inside an entry point and the
// instance that opened it reach the same current window.
MessageBox::MessageBox(std::shared_ptr<MessageWindowStack> windows)
    : windows_(std::move(windows)) {}

// Asked afresh on each access and not cached, because show and show_input unload the window they
// used.
MessageWindow& MessageBox::window() const { return windows_->current(); }

bool MessageBox::window_loaded() const { return windows_->loaded(); }

// Either title label would do: set_title gives the shadow and the face the same text.
QString MessageBox::caption() const { return window().title_shadow->text(); }
void MessageBox::set_caption(const QString& caption) { window().set_title(caption); }

QString MessageBox::prompt() const { return window().prompt->text(); }
void MessageBox::set_prompt(const QString& prompt) { window().prompt->set_text(prompt); }

void MessageBox::set_button_set(int32_t button_set) {
  button_set_ = to_byte(button_set, "button set");
}
void MessageBox::set_icon_kind(int32_t icon_kind) { icon_kind_ = to_byte(icon_kind, "icon kind"); }

QPixmap MessageBox::title_icon() const { return window().title_icon->picture(); }
void MessageBox::set_title_icon(const QPixmap& icon) { window().title_icon->set_picture(icon); }

Colour MessageBox::background_colour() const { return window().background_colour(); }
void MessageBox::set_background_colour(Colour colour) { window().set_background_colour(colour); }

Colour MessageBox::prompt_colour() const { return window().prompt->text_colour(); }
void MessageBox::set_prompt_colour(Colour colour) { window().prompt->set_text_colour(colour); }

Colour MessageBox::caption_colour() const { return window().title_face->text_colour(); }
void MessageBox::set_caption_colour(Colour colour) { window().title_face->set_text_colour(colour); }

Colour MessageBox::caption_shadow_colour() const { return window().title_shadow->text_colour(); }
void MessageBox::set_caption_shadow_colour(Colour colour) {
  window().title_shadow->set_text_colour(colour);
}

Colour MessageBox::ok_caption_colour() const { return window().ok_caption->text_colour(); }
void MessageBox::set_ok_caption_colour(Colour colour) {
  window().ok_caption->set_text_colour(colour);
}

Colour MessageBox::yes_caption_colour() const { return ok_caption_colour(); }
void MessageBox::set_yes_caption_colour(Colour colour) { set_ok_caption_colour(colour); }

Colour MessageBox::no_caption_colour() const { return window().no_caption->text_colour(); }
void MessageBox::set_no_caption_colour(Colour colour) {
  window().no_caption->set_text_colour(colour);
}

void MessageBox::fill_in_texts(const QString& message, const QString& title) {
  // The two added spaces become part of the stored prompt, so prompt() returns them too.
  set_prompt(message + "  ");
  set_caption(title.isEmpty() ? QString(platform::kProgramTitle) : title);
}

void MessageBox::fill_in_look(int32_t icon_kind, bool use_own_picture, const QPixmap* own_picture,
                              Colour text_colour) {
  if (use_own_picture) {
    // Asking for an own picture without supplying one clears the title icon; it does not fall back
    // to icon_kind.
    set_title_icon(own_picture ? *own_picture : QPixmap());
  } else {
    const MessageWindow& shown = window();
    switch (icon_kind) {
      case 0:
        set_title_icon(QPixmap());
        break;
      case 1:
        set_title_icon(shown.critical_icon);
        break;
      case 2:
        set_title_icon(shown.exclamation_icon);
        break;
      case 3:
        set_title_icon(shown.information_icon);
        break;
      case 4:
        set_title_icon(shown.question_icon);
        break;
      default:
        break;  // the built-in title icon stays
    }
  }
  set_background_colour(rgb(206, 206, 206));
  set_caption_colour(rgb(255, 255, 255));
  // Colour 0 is black, since all three channel bytes are zero.
  set_caption_shadow_colour(0);
  set_yes_caption_colour(rgb(0, 0, 255));
  set_no_caption_colour(0);
  set_prompt_colour(text_colour);
}

int32_t MessageBox::show_message(const QString& message, const QString& title, int32_t button_set,
                                 int32_t icon_kind, bool use_own_picture,
                                 const QPixmap* own_picture, Colour text_colour) {
  // The stack is readied before the box is filled in, because every setter below writes to
  // whatever window is current at that moment.
  windows_->for_new_box();
  MessageBox box(windows_);
  box.fill_in_texts(message, title);
  box.set_button_set(button_set);
  box.fill_in_look(icon_kind, use_own_picture, own_picture, text_colour);
  return box.show();
}

QString MessageBox::ask_for_text(const QString& message, const QString& title, int32_t icon_kind,
                                 int32_t left, int32_t top, bool use_own_picture,
                                 const QPixmap* own_picture, Colour text_colour) {
  // Placed before the texts and layout are set. No button set is passed on either, as the input
  // box has its own layout.
  windows_->for_new_box().move_twips(left, top);
  MessageBox box(windows_);
  box.fill_in_texts(message, title);
  box.fill_in_look(icon_kind, use_own_picture, own_picture, text_colour);
  return box.show_input();
}

int32_t MessageBox::show() {
  MessageWindow& shown = window();
  // exec() below runs a nested event loop, so show can be called again while the box is open. That
  // inner call returns 0 at once and leaves the open box alone.
  if (shown.isVisible()) return kClosedWithoutButton;  // this very box is on screen already
  shown.lay_out_message_box(button_set_);
  QApplication::beep();
  shown.exec();
  // Read before the unload, so nothing is taken from the window afterwards. With a Yes and No set,
  // a click on Yes is recorded as kYes here and returned as 6.
  const PressedButton pressed = shown.pressed_button();
  windows_->unload(shown);
  return result_of(pressed);
}

QString MessageBox::show_input() {
  MessageWindow& shown = window();
  // The same guard against a nested call as in show, with an empty text standing for no answer.
  if (shown.isVisible()) return QString();
  shown.lay_out_input_box();
  shown.exec();
  const QString answer = shown.input_result();
  windows_->unload(shown);
  return answer;
}

}  // namespace corvane::dialogs
