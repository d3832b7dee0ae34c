// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "dialogs/skin.h"
#include "platform/fonts.h"

namespace corvane::dialogs {
namespace {

// The designed window: the size and places a box shows when no arrangement
// is asked for.
constexpr double kDesignWidth = 2750;
constexpr double kDesignHeight = 1610;
// The second and third buttons before they have a face.
constexpr double kFacelessWidth = 855;
constexpr double kFacelessHeight = 255;

// Mouse buttons as follow_title_drag takes them: 1 left, 2 right, 4 middle.
int button_state(Qt::MouseButtons buttons) {
  // Builds a bit mask, so left and right held together give 3. A drag compares with exactly 1 and
  // therefore stops when a second button goes down.
  int state = 0;
  if (buttons & Qt::LeftButton) state |= 1;
  if (buttons & Qt::RightButton) state |= 2;
  if (buttons & Qt::MiddleButton) state |= 4;
  return state;
}

// Each type listed here is delivered as a QMouseEvent, which is what makes the casts in
// button_event and title_mouse_move valid. Add no type that carries another event class.
bool is_mouse_event(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return true;
    default:
      return false;
  }
}

}  // namespace

MessageWindow::MessageWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(true);
  const QFont verdana = platform::design_font(platform::FontFace::kVerdana, 8.25);
  const QFont verdana_bold = platform::design_font(platform::FontFace::kVerdana, 8.25, true);

  // All faces are loaded once and kept, so a hover or a press only swaps pictures.
  button_resting = skin::picture("button_static");
  button_hover = skin::picture("button_over");
  button_pressed = skin::picture("button_press");
  close_resting = skin::picture("close_static");
  close_hover = skin::picture("close_over");
  close_pressed = skin::picture("close_press");
  critical_icon = skin::picture("icon_critical");
  exclamation_icon = skin::picture("icon_exclamation");
  question_icon = skin::picture("icon_question");
  information_icon = skin::picture("icon_information");

  // Created from the bottom of the stack up: later pieces cover earlier ones.
  auto image = [this](const char* picture, bool stretch) {
    // The window is the Qt parent of each piece and deletes it, so the raw pointers in the header
    // own nothing.
    auto* piece = new SkinImage(this, stretch);
    if (picture) piece->set_picture(skin::picture(picture));
    return piece;
  };
  edge_left = image("edge_left", true);
  edge_right = image("edge_right", true);
  edge_bottom = image("edge_bottom", true);
  corner_bottom_left = image("corner_bottom_left", false);
  corner_bottom_right = image("corner_bottom_right", false);
  edge_left->set_twips_width(60);
  edge_right->set_twips_width(60);
  edge_bottom->set_twips_height(60);

  title_middle = image("title", true);
  title_middle->set_twips_height(450);
  title_left = image("title_left", false);
  title_right = image("title_right", false);
  title_shadow = new SkinLabel(this, verdana_bold, LabelSizing::kFitText, false);
  title_shadow->move_twips(480, 120);
  // Created after the shadow and placed 25 twips further right, so the face text lies over it and
  // leaves a dark edge at the left.
  title_face = new SkinLabel(this, verdana_bold, LabelSizing::kFitText, false);
  title_face->move_twips(505, 120);
  title_icon = image("title_icon", true);
  title_icon->set_twips_bounds(120, 120, 285, 255);
  close_button = image("close_static", false);
  close_button->setToolTip("Close");

  prompt = new SkinLabel(this, verdana, LabelSizing::kFitHeight, false);
  prompt->set_alignment(Qt::AlignHCenter);
  prompt->set_twips_bounds(150, 600, 2550, 195);

  input_frame = new InputFrame(this);
  // The top is 1610 + 600 = 2210 twips, below the bottom of the designed window, and the frame is
  // hidden as well.
  input_frame->set_twips_bounds(70, kDesignHeight + 600, 2590, 295);
  input_frame->hide();
  input_field = new TwipsPlaced<QLineEdit>(input_frame);
  input_field->setFont(verdana);
  input_field->setFrame(false);
  input_field->set_twips_bounds(70, 20, 2440, 255);

  ok_button = image("button_static", false);
  ok_button->move_twips((kDesignWidth - ok_button->twips_width()) / 2, 1045);
  ok_caption = new SkinLabel(this, verdana, LabelSizing::kFitText, true);
  ok_caption->set_alignment(Qt::AlignHCenter);
  ok_caption->set_text("OK");
  ok_caption->move_twips((kDesignWidth - ok_caption->twips_width()) / 2, 1100);
  // The second and third buttons have no face until an arrangement gives them one.
  no_button = image(nullptr, false);
  no_button->set_twips_bounds(0, 1045, kFacelessWidth, kFacelessHeight);
  no_button->hide();
  no_caption = new SkinLabel(this, verdana, LabelSizing::kFitText, true);
  no_caption->set_alignment(Qt::AlignHCenter);
  no_caption->hide();
  cancel_button = image(nullptr, false);
  cancel_button->set_twips_bounds(0, 1045, kFacelessWidth, kFacelessHeight);
  cancel_button->hide();
  cancel_caption = new SkinLabel(this, verdana, LabelSizing::kFitText, true);
  cancel_caption->set_alignment(Qt::AlignHCenter);
  cancel_caption->set_text("&Cancelar");
  cancel_caption->hide();

  // Without tracking, Qt reports moves only while a button is held, and the hover faces would not
  // appear.
  setMouseTracking(true);
  // Runs after the last piece is created, since a later one would get no filter. Only direct
  // children are taken: input_field belongs to input_frame, so it is not watched and its mouse
  // events still place the cursor and select text.
  for (QWidget* piece : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    piece->setMouseTracking(true);
    piece->installEventFilter(this);
  }
  set_background_colour(rgb(206, 206, 206));
  // Both fields are set before the single apply_size call, so the window is not resized to a
  // half-set size on the way.
  width_ = kDesignWidth;
  height_ = kDesignHeight;
  apply_size();
  lay_out_skin();
}

void MessageWindow::set_twips_width(double width) {
  width_ = width;
  apply_size();
}

void MessageWindow::set_twips_height(double height) {
  height_ = height;
  apply_size();
}

// The twips fields are the record and the pixel size is derived from them, so twips_width returns
// the exact value set, even when it is not a multiple of 15.
void MessageWindow::apply_size() { resize(twips::to_pixels(width_), twips::to_pixels(height_)); }

// Unlike the size, the place is not stored but read back from the widget, so a fraction of a pixel
// given to move_twips is lost.
double MessageWindow::twips_left() const { return twips::from_pixels(geometry().x()); }
double MessageWindow::twips_top() const { return twips::from_pixels(geometry().y()); }

void MessageWindow::move_twips(double left, double top) {
  move(twips::to_pixels(left), twips::to_pixels(top));
}

void MessageWindow::set_title(const QString& title) {
  title_shadow->set_text(title);
  title_face->set_text(title);
  // The tooltip goes on the three title bar pictures; the window title set below is what the
  // window system shows, as the window has no native title bar.
  for (SkinImage* piece : {title_middle, title_right, title_left}) piece->setToolTip(title);
  setWindowTitle(title);
}

void MessageWindow::set_background_colour(Colour colour) {
  background_colour_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Window, to_qcolor(colour));
  setPalette(p);
  setAutoFillBackground(true);
}

// Shifts the window by the distance between this report and the last. With the window at left 1500
// and the last point at x 300, a report at x 330 moves it to 1530.
void MessageWindow::follow_title_drag(double x, double y, int buttons) {
  const double left = twips_left() + x - drag_last_.x();
  const double top = twips_top() + y - drag_last_.y();
  if (buttons == 1) {
    if (!drag_skip_) move_twips(left, top);
    drag_skip_ = !drag_skip_;
  } else {
    rest_hovered_buttons();
  }
  // Updated on skipped and buttonless moves too, so that the hover before a press supplies the
  // starting point of the drag.
  drag_last_ = QPointF(x, y);
}

void MessageWindow::title_mouse_move(QWidget* piece, QMouseEvent* event) {
  auto report = [&] {
    // Worked out anew on each report, because the first one may have moved the window. The event's
    // global position stays fixed, so after a step of 30 twips the second report finds the pointer
    // back at x 300 instead of 330 and stores that as the base for the next step.
    const QPointF origin = geometry().topLeft() + piece->mapTo(this, QPoint(0, 0));
    const QPointF at = event->globalPosition() - origin;
    follow_title_drag(twips::from_pixels(at.x()), twips::from_pixels(at.y()),
                      button_state(event->buttons()));
  };
  report();
  // A drag passes over the move that follows each step: the one a window
  // system reports when a window moves under a still pointer. Qt reports
  // none, so the pointer's place on the moved window is reported here, and
  // the window follows every move of the pointer.
  if (drag_skip_) report();
}

SkinImage* MessageWindow::image_of(Button button) const {
  switch (button) {
    case Button::kOk:
      return ok_button;
    case Button::kNo:
      return no_button;
    case Button::kCancel:
      return cancel_button;
    case Button::kClose:
      break;
  }
  return close_button;
}

// Touches only buttons flagged as hovered, so calling it on every stray move costs little. The
// close button is handled apart because it has its own set of faces.
void MessageWindow::rest_hovered_buttons() {
  for (Button button : {Button::kOk, Button::kNo, Button::kCancel}) {
    if (hovered_[index_of(button)]) {
      hovered_[index_of(button)] = false;
      image_of(button)->set_picture(button_resting);
    }
  }
  if (hovered_[index_of(Button::kClose)]) {
    hovered_[index_of(Button::kClose)] = false;
    close_button->set_picture(close_resting);
  }
}

// A button is a picture plus, except for the close button, a caption over it. Both send their
// events here, and it is always the picture that changes face, whichever of the two the pointer is
// on.
bool MessageWindow::button_event(Button button, QWidget* piece, QEvent* event) {
  const bool close = button == Button::kClose;
  SkinImage* image = image_of(button);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseMove:
      hovered_[index_of(button)] = true;
      image->set_picture(close ? close_hover : button_hover);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      image->set_picture(close ? close_pressed : button_pressed);
      // Qt sends a double-click event in place of the second press of a quick pair, so it has to
      // arm the click as well. Other mouse buttons change the face but arm nothing.
      if (mouse->button() == Qt::LeftButton) pressed_piece_ = piece;
      break;
    case QEvent::MouseButtonRelease:
      image->set_picture(close ? close_resting : button_resting);
      if (mouse->button() == Qt::LeftButton) {
        // Qt keeps sending events to the pressed widget until the release, even when the pointer
        // has left it, so the rectangle test is what lets a user drag off a button to call the
        // click off.
        const bool click =
            pressed_piece_ == piece && piece->rect().contains(mouse->position().toPoint());
        pressed_piece_ = nullptr;
        if (click) button_clicked(button);
      }
      break;
    default:
      break;
  }
  // Reporting the event as handled keeps it from reaching the window, whose mouseMoveEvent would
  // at once rest the button just hovered.
  return true;
}

// Stores the answer by kind of box, then ends the modal loop. In a message box the first button
// means OK only in arrangement 1; in the others it means Yes.
void MessageWindow::button_clicked(Button button) {
  switch (button) {
    case Button::kOk:
      if (is_message_box_) {
        pressed_button_ = arrangement_ == 1 ? PressedButton::kOk : PressedButton::kYes;
      } else {
        input_result_ = input_field->text();
      }
      break;
    case Button::kNo:
      if (is_message_box_) {
        pressed_button_ = PressedButton::kNo;
      } else {
        input_result_.clear();
      }
      break;
    case Button::kCancel:
      if (is_message_box_) pressed_button_ = PressedButton::kCancel;
      break;
    case Button::kClose:
      if (!is_message_box_) {
        // An empty text is the input box's sign of cancelling, so OK on an empty field looks the
        // same to the caller.
        input_result_.clear();
      } else if (arrangement_ == 3) {
        pressed_button_ = PressedButton::kCancel;
      }
      break;
  }
  // Every button ends with the same dialog code, so the return value of exec() tells nothing; the
  // answer must be read from pressed_button or input_result.
  done(QDialog::Accepted);
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!is_mouse_event(event)) return QDialog::eventFilter(watched, event);
  auto* piece = static_cast<QWidget*>(watched);  // only the pieces are watched
  if (piece == ok_button || piece == ok_caption) return button_event(Button::kOk, piece, event);
  if (piece == no_button || piece == no_caption) return button_event(Button::kNo, piece, event);
  if (piece == cancel_button || piece == cancel_caption) {
    return button_event(Button::kCancel, piece, event);
  }
  if (piece == close_button) return button_event(Button::kClose, piece, event);
  const bool move = event->type() == QEvent::MouseMove;
  if (move && (piece == title_middle || piece == title_face)) {
    title_mouse_move(piece, static_cast<QMouseEvent*>(event));
  } else if (move && piece == title_right) {
    rest_hovered_buttons();
  }
  // Every other piece keeps its mouse events to itself.
  return true;
}

// The pieces swallow their own moves, so this runs when the pointer is over bare background, and
// that is where a button it has left gets its resting face back.
void MessageWindow::mouseMoveEvent(QMouseEvent*) { rest_hovered_buttons(); }

// QDialog itself would close on Escape and press a default button on Return or Enter, ending the
// box without an answer from button_clicked. Other keys keep their usual handling.
void MessageWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The buttons answer the mouse only.
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace corvane::dialogs
