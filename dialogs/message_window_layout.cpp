// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing, skin layout, outline and button placement of the message window.
#include <QScreen>
#include <algorithm>

#include "dialogs/message_window.h"
#include "dialogs/prompt_wrap.h"
#include "dialogs/window_shape.h"

namespace corvane::dialogs {
namespace {

constexpr double kPromptLeft = 150;
constexpr double kInputPromptWidth = 4000;
constexpr double kMinimumWidth = 2000;
constexpr double kCaptionDrop = 55;       // a caption's top below its button's
constexpr double kFieldBelowPrompt = 60;  // the least gap between prompt and text field

}  // namespace

void MessageWindow::lay_out_message_box(int button_set) {
  is_message_box_ = true;
  prompt->set_alignment(Qt::AlignHCenter);
  pressed_button_ = PressedButton::kNone;
  if (button_set < 0 || button_set > 2) return;
  arrangement_ = button_set + 1;
  if (arrangement_ == 3) wrap_prompt();
  face_spare_buttons();
  size_to_contents();
  cut_outline();
  place_message_buttons();
}

void MessageWindow::lay_out_input_box() {
  is_message_box_ = false;
  arrangement_ = 2;
  // A box closed without a button hands back nothing.
  input_result_.clear();
  wrap_prompt();
  size_to_contents();
  cut_outline();
  place_input_pieces();
  input_field->setFocus();
}

// Breaks the prompt when it is wider than the screen allows (three quarters
// of it for a message box, half for an input box), else widens a short one.
void MessageWindow::wrap_prompt() {
  const double screen_width = twips::from_pixels(screen()->geometry().width());
  const double limit = screen_width * (is_message_box_ ? 0.75 : 0.5);
  int lines = 1;
  if (prompt->twips_width() > limit) {
    const BrokenPrompt broken = break_prompt_text(prompt->text(), prompt->twips_width(), limit);
    prompt->set_text(broken.text);
    // The lines fit the limit, so the prompt no longer needs to be wider.
    prompt->set_twips_width(limit);
    lines = broken.lines;
  }
  if (lines >= 2) return;
  if (is_message_box_) {
    if (prompt->twips_width() <= ok_button->twips_width()) {
      prompt->set_twips_width(ok_button->twips_width() + 200);
    }
  } else if (prompt->twips_width() < kInputPromptWidth) {
    prompt->set_twips_width(kInputPromptWidth);
  }
}

// Sets the window's size for its prompt and buttons and lays out the skin.
void MessageWindow::size_to_contents() {
  prompt->set_twips_left(kPromptLeft);
  const double prompt_width = prompt->twips_width();
  const double prompt_bottom = prompt->twips_top() + prompt->twips_height();
  double w, h;
  if (is_message_box_) {
    w = std::max(prompt_width + 200, kMinimumWidth);
    h = prompt_bottom + 500 + ok_button->twips_height();
    if (arrangement_ == 2) {
      w = std::max(w, ok_button->twips_width() + no_button->twips_width() + 300);
    } else if (arrangement_ == 3) {
      w = std::max(w, ok_button->twips_width() + no_button->twips_width() +
                          cancel_button->twips_width() + 400);
    }
  } else {
    w = std::max(prompt_width + 200 + ok_button->twips_width() + 100, kMinimumWidth);
    h = prompt_bottom + input_field->twips_height() + 470 + 100;
  }
  width_ = w;
  height_ = h;
  apply_size();
  lay_out_skin();
}

void MessageWindow::lay_out_skin() {
  const double w = width_, h = height_;
  title_left->move_twips(0, 0);
  edge_bottom->set_twips_bounds(edge_left->twips_width(), h - edge_bottom->twips_height(),
                                w - edge_left->twips_width() - edge_right->twips_width(),
                                edge_bottom->twips_height());
  edge_left->set_twips_bounds(0, title_left->twips_height(), edge_left->twips_width(),
                              h - title_left->twips_height());
  title_middle->set_twips_bounds(title_left->twips_width(), 0,
                                 w - title_left->twips_width() - title_right->twips_width(),
                                 title_middle->twips_height());
  title_right->move_twips(title_middle->twips_left() + title_middle->twips_width(), 0);
  close_button->move_twips(title_right->twips_left() - close_button->twips_width() - 2,
                           (title_middle->twips_height() - close_button->twips_height()) / 2);
  edge_right->set_twips_bounds(w - edge_right->twips_width(), title_right->twips_height(),
                               edge_right->twips_width(), edge_left->twips_height());
  corner_bottom_left->move_twips(0, h - corner_bottom_left->twips_height());
  corner_bottom_right->move_twips(w - corner_bottom_right->twips_width(),
                                  h - corner_bottom_right->twips_height());
}

void MessageWindow::cut_outline() {
  height_ = std::max(height_, 615.0);
  width_ = std::max(width_, 1695.0);
  apply_size();
  setMask(window_outline(width_ / twips::kPerPixel, height_ / twips::kPerPixel));
  update();
}

// Gives the second and third buttons of the arrangement their resting face,
// so that the window is sized for them.
void MessageWindow::face_spare_buttons() {
  if (arrangement_ >= 2) no_button->set_picture(button_resting);
  if (arrangement_ >= 3) cancel_button->set_picture(button_resting);
}

// Places the buttons and captions of the arrangement and shows or hides the
// close button.
void MessageWindow::place_message_buttons() {
  const double w = width_;
  const double top = prompt->twips_top() + prompt->twips_height() + 250;
  auto place = [top](SkinImage* button, SkinLabel* caption, double left, double caption_offset) {
    button->move_twips(left, top);
    button->show();
    caption->move_twips(left + caption_offset, top + kCaptionDrop);
    caption->show();
  };
  switch (arrangement_) {
    case 1:
      ok_button->move_twips((w - ok_button->twips_width()) / 2, top);
      ok_caption->move_twips((w - ok_caption->twips_width()) / 2, top + kCaptionDrop);
      close_button->hide();
      break;
    case 2: {
      const double gap = (w - ok_button->twips_width() - no_button->twips_width()) / 3;
      no_button->set_picture(button_resting);
      ok_caption->set_text("Yes");
      place(ok_button, ok_caption, gap, 500);
      no_caption->set_text("No");
      place(no_button, no_caption, ok_button->twips_left() + ok_button->twips_width() + gap, 470);
      close_button->hide();
      break;
    }
    case 3: {
      const double gap =
          (w - ok_button->twips_width() - no_button->twips_width() - cancel_button->twips_width()) /
          4;
      no_button->set_picture(button_resting);
      cancel_button->set_picture(button_resting);
      ok_caption->set_text("Yes");
      place(ok_button, ok_caption, gap, 470);
      no_caption->set_text("No");
      place(no_button, no_caption, ok_button->twips_left() + ok_button->twips_width() + gap, 470);
      place(cancel_button, cancel_caption, no_button->twips_left() + no_button->twips_width() + gap,
            200);
      close_button->show();
      break;
    }
    default:
      break;
  }
}

void MessageWindow::place_input_pieces() {
  // The No button has no face yet: its designed height enters the gap.
  const double gap =
      (height_ - ok_button->twips_height() - no_button->twips_height() - 450 - 100) / 3;
  close_button->show();
  prompt->set_alignment(Qt::AlignLeft);

  ok_button->move_twips(prompt->twips_width() + 200, gap + 450);
  ok_caption->set_text("OK");
  ok_caption->move_twips(ok_button->twips_left() + 400, ok_button->twips_top() + kCaptionDrop);

  no_button->show();
  no_button->set_picture(button_resting);
  no_button->move_twips(ok_button->twips_left(),
                        ok_button->twips_top() + ok_button->twips_height() + gap);
  no_caption->show();
  no_caption->set_text("Cancel");
  no_caption->move_twips(no_button->twips_left() + 230, no_button->twips_top() + kCaptionDrop);

  // The field stands level with Cancel unless a prompt of many lines reaches
  // further down; then it goes below the prompt (the window's height leaves
  // room for it there).
  const double prompt_bottom = prompt->twips_top() + prompt->twips_height();
  input_frame->show();
  input_frame->set_twips_bounds(70,
                                std::max(no_button->twips_top(), prompt_bottom + kFieldBelowPrompt),
                                prompt->twips_width() + 40, input_frame->twips_height());
  const double frame_width = input_frame->twips_width();
  input_field->set_twips_bounds(70, 20, frame_width - 30 - 120, input_field->twips_height());
  input_frame->set_twips_height(input_field->twips_height() + 40);

  const double field_height = input_field->twips_height();
  FrameLines lines;
  lines.top = {60, 0, frame_width - 64, 0};
  lines.left = {60, 0, 60, field_height + 20};
  lines.bottom = {60, field_height + 20, frame_width - 64, field_height + 20};
  lines.right = {frame_width - 84, 0, frame_width - 84, field_height + 20};
  input_frame->set_lines(lines);
}

}  // namespace corvane::dialogs
