// SPDX-License-Identifier: GPL-3.0-or-later
// MessageWindow: the borderless, skinned window behind the message box and
// the input box. Everything on it is a picture or a text label over a plain
// background; its outline is cut to rounded corners, its own title bar drags
// it, and its buttons change face under the pointer and close it when
// clicked. The window keeps what its box is (a message box with its button
// set, or an input box) and how the box was answered.
//
// Lengths are twips (15 to the pixel). The pieces are public so that the
// message box class can fill them in and tests can drive them.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QPointF>
#include <array>
#include <cstdint>

#include "dialogs/colour.h"
#include "dialogs/input_frame.h"
#include "dialogs/skin_image.h"
#include "dialogs/skin_label.h"
#include "dialogs/twips_placed.h"

namespace corvane::dialogs {

// The button that closed a message box.
enum class PressedButton : uint8_t { kNone, kOk, kYes, kNo, kCancel };

class MessageWindow : public QDialog {
  Q_OBJECT

 public:
  enum class Button { kOk, kNo, kCancel, kClose };

  // A fresh window at its designed size and layout; `owner` keeps it above
  // the program's main window.
  explicit MessageWindow(QWidget* owner);

  // The window's outer size and its place on the screen.
  double twips_width() const { return width_; }
  double twips_height() const { return height_; }
  void set_twips_width(double width);
  void set_twips_height(double height);
  double twips_left() const;
  double twips_top() const;
  void move_twips(double left, double top);

  // The title in both title labels and as the title bar's tooltip.
  void set_title(const QString& title);
  Colour background_colour() const { return background_colour_; }
  void set_background_colour(Colour colour);

  // Makes the window a message box with the caller's button set: 0 OK,
  // 1 Yes and No, 2 Yes, No and Cancel. For these the window is sized to
  // its prompt and buttons, its outline cut and its buttons placed; any
  // other set leaves the designed window as it is.
  void lay_out_message_box(int button_set);
  // Makes the window an input box: the prompt at the top left, OK over
  // Cancel at the right and the text field in its frame at the bottom left.
  void lay_out_input_box();
  // Enlarges a window smaller than 1695 x 615, then cuts its outline.
  void cut_outline();

  // How the box was answered: the button that closed a message box, and the
  // text an input box hands back ("" unless closed with OK).
  PressedButton pressed_button() const { return pressed_button_; }
  const QString& input_result() const { return input_result_; }
  // The arrangement in use: 1 OK, 2 two buttons, 3 three buttons (an input
  // box uses 2); 0 before any.
  int arrangement() const { return arrangement_; }

  // Drags the window by a pointer move reported at (x, y) with the mouse
  // buttons `buttons` (1 left, 2 right, 4 middle); a drag moves the window
  // on every other move of the left button alone. Without a drag the
  // hovered buttons rest.
  void follow_title_drag(double x, double y, int buttons);
  // Where the last pointer move over the title was reported.
  QPointF last_drag_point() const { return drag_last_; }
  bool is_hovered(Button button) const { return hovered_[index_of(button)]; }

  // Title bar, stacked from the top down.
  SkinLabel* title_face;    // the title text
  SkinLabel* title_shadow;  // the title text's shadow
  SkinImage* title_icon;
  SkinImage* close_button;
  SkinImage* title_right;
  SkinImage* title_left;
  SkinImage* title_middle;
  // Frame.
  SkinImage* corner_bottom_left;
  SkinImage* corner_bottom_right;
  SkinImage* edge_left;
  SkinImage* edge_right;
  SkinImage* edge_bottom;
  // Content.
  SkinLabel* prompt;
  SkinImage* ok_button;
  SkinLabel* ok_caption;
  SkinImage* no_button;
  SkinLabel* no_caption;
  SkinImage* cancel_button;
  SkinLabel* cancel_caption;
  InputFrame* input_frame;
  TwipsPlaced<QLineEdit>* input_field;
  // The buttons' faces and the title icons a box can choose.
  QPixmap button_resting, button_hover, button_pressed;
  QPixmap close_resting, close_hover, close_pressed;
  QPixmap critical_icon, exclamation_icon, question_icon, information_icon;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static int index_of(Button button) { return static_cast<int>(button); }

  // The layout steps, in the order the boxes take them.
  void wrap_prompt();
  void size_to_contents();
  void lay_out_skin();
  void face_spare_buttons();
  void place_message_buttons();
  void place_input_pieces();
  void apply_size();

  void rest_hovered_buttons();
  bool button_event(Button button, QWidget* piece, QEvent* event);
  void button_clicked(Button button);
  void title_mouse_move(QWidget* piece, QMouseEvent* event);
  SkinImage* image_of(Button button) const;

  double width_ = 0, height_ = 0;
  Colour background_colour_ = 0;
  bool is_message_box_ = false;
  int arrangement_ = 0;
  PressedButton pressed_button_ = PressedButton::kNone;
  QString input_result_;
  std::array<bool, 4> hovered_{};
  QPointF drag_last_;
  bool drag_skip_ = false;
  // The button that took the last left button-down; a click needs both ends on it.
  QWidget* pressed_piece_ = nullptr;
};

}  // namespace corvane::dialogs
