#include "dialogs/message_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "dialogs/message_state.h"
#include "dialogs/skin.h"
#include "platform/fonts.h"

namespace {

// The designed window: the size and places a box shows when no arrangement
// is asked for.
constexpr double kDesignWidth = 2750;
constexpr double kDesignHeight = 1610;
// The second and third buttons before they have a face.
constexpr double kFacelessWidth = 855;
constexpr double kFacelessHeight = 255;

// Mouse buttons as MoveForm takes them: 1 left, 2 right, 4 middle.
int ButtonState(Qt::MouseButtons buttons) {
  int state = 0;
  if (buttons & Qt::LeftButton) state |= 1;
  if (buttons & Qt::RightButton) state |= 2;
  if (buttons & Qt::MiddleButton) state |= 4;
  return state;
}

bool IsMouseEvent(const QEvent* event) {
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

FrmMsg::FrmMsg(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(true);
  const QFont verdana = corvane::platform::design_font(corvane::platform::FontFace::kVerdana, 8.25);
  const QFont verdanaBold =
      corvane::platform::design_font(corvane::platform::FontFace::kVerdana, 8.25, true);

  Ok_Static = Skin::Picture("button_static");
  Ok_Over = Skin::Picture("button_over");
  Ok_Press = Skin::Picture("button_press");
  Cb_CLose = {QPixmap(), Skin::Picture("close_static"), Skin::Picture("close_over"),
              Skin::Picture("close_press")};
  Icon_Cri = Skin::Picture("icon_critical");
  Icon_Exc = Skin::Picture("icon_exclamation");
  Icon_Question = Skin::Picture("icon_question");
  Icon_Info = Skin::Picture("icon_information");

  // Created from the bottom of the stack up: later pieces cover earlier ones.
  auto image = [this](const char* picture, bool stretch) {
    auto* piece = new SkinImage(this, stretch);
    if (picture) piece->SetPicture(Skin::Picture(picture));
    return piece;
  };
  BLeft = image("edge_left", true);
  BRight = image("edge_right", true);
  Bottom = image("edge_bottom", true);
  BottomLeft = image("corner_bottom_left", false);
  BottomRight = image("corner_bottom_right", false);
  BLeft->SetWidth(60);
  BRight->SetWidth(60);
  Bottom->SetHeight(60);

  Title = image("title", true);
  Title->SetHeight(450);
  TitleLeft = image("title_left", false);
  TitleRight = image("title_right", false);
  Caption1 = new SkinLabel(this, verdanaBold, LabelSizing::FitText, false);
  Caption1->Move(480, 120);
  Caption2 = new SkinLabel(this, verdanaBold, LabelSizing::FitText, false);
  Caption2->Move(505, 120);
  img_Icon = image("title_icon", true);
  img_Icon->SetBounds(120, 120, 285, 255);
  CloseButton = image("close_static", false);
  CloseButton->setToolTip("Close");

  lbl_Prompt = new SkinLabel(this, verdana, LabelSizing::FitHeight, false);
  lbl_Prompt->SetAlignment(Qt::AlignHCenter);
  lbl_Prompt->SetBounds(150, 600, 2550, 195);

  FraInput = new InputFrame(this);
  FraInput->SetBounds(70, kDesignHeight + 600, 2590, 295);
  FraInput->hide();
  TxtInput = new TwipsPlaced<QLineEdit>(FraInput);
  TxtInput->setFont(verdana);
  TxtInput->setFrame(false);
  TxtInput->SetBounds(70, 20, 2440, 255);

  Ok = image("button_static", false);
  Ok->Move((kDesignWidth - Ok->Width()) / 2, 1045);
  lbl_OK = new SkinLabel(this, verdana, LabelSizing::FitText, true);
  lbl_OK->SetAlignment(Qt::AlignHCenter);
  lbl_OK->SetText("OK");
  lbl_OK->Move((kDesignWidth - lbl_OK->Width()) / 2, 1100);
  // The second and third buttons have no face until an arrangement gives them one.
  No_Button = image(nullptr, false);
  No_Button->SetBounds(0, 1045, kFacelessWidth, kFacelessHeight);
  No_Button->hide();
  lbl_No = new SkinLabel(this, verdana, LabelSizing::FitText, true);
  lbl_No->SetAlignment(Qt::AlignHCenter);
  lbl_No->hide();
  Cancel_Button = image(nullptr, false);
  Cancel_Button->SetBounds(0, 1045, kFacelessWidth, kFacelessHeight);
  Cancel_Button->hide();
  lbl_Cancel = new SkinLabel(this, verdana, LabelSizing::FitText, true);
  lbl_Cancel->SetAlignment(Qt::AlignHCenter);
  lbl_Cancel->SetText("&Cancelar");
  lbl_Cancel->hide();

  setMouseTracking(true);
  for (QWidget* piece : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    piece->setMouseTracking(true);
    piece->installEventFilter(this);
  }
  SetBackColor(RGB(206, 206, 206));
  width_ = kDesignWidth;
  height_ = kDesignHeight;
  ApplySize();
  LayOutSkin();
}

void FrmMsg::SetWidth(double width) {
  width_ = width;
  ApplySize();
}

void FrmMsg::SetHeight(double height) {
  height_ = height;
  ApplySize();
}

void FrmMsg::ApplySize() { resize(Twips::ToPixels(width_), Twips::ToPixels(height_)); }

double FrmMsg::Left() const { return Twips::FromPixels(geometry().x()); }
double FrmMsg::Top() const { return Twips::FromPixels(geometry().y()); }

void FrmMsg::Move(double left, double top) { move(Twips::ToPixels(left), Twips::ToPixels(top)); }

void FrmMsg::SetTitleText(const QString& title) {
  Caption1->SetText(title);
  Caption2->SetText(title);
  for (SkinImage* piece : {Title, TitleRight, TitleLeft}) piece->setToolTip(title);
  setWindowTitle(title);
}

void FrmMsg::SetBackColor(Colour colour) {
  backColor_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(colour));
  setPalette(p);
  setAutoFillBackground(true);
}

void FrmMsg::MoveForm(FrmMsg& FormX, double XX, double YY, int BT) {
  const double nx = FormX.Left() + XX - DragLastX;
  const double ny = FormX.Top() + YY - DragLastY;
  if (BT == 1) {
    if (!IsTrue(DragSkip)) {
      FormX.Move(nx, ny);
      DragSkip = kTrue;
    } else {
      DragSkip = kFalse;
    }
  } else {
    ResetHover();
  }
  DragLastX = XX;
  DragLastY = YY;
}

void FrmMsg::Title_MouseMove(QWidget* piece, QMouseEvent* event) {
  auto report = [&] {
    const QPointF origin = geometry().topLeft() + piece->mapTo(this, QPoint(0, 0));
    const QPointF at = event->globalPosition() - origin;
    MoveForm(*this, Twips::FromPixels(at.x()), Twips::FromPixels(at.y()),
             ButtonState(event->buttons()));
  };
  report();
  // MoveForm passes over the event that follows a move: the one a window
  // system reports when a window moves under a still pointer. Qt reports
  // none, so the pointer's place on the moved window is reported here, and
  // the window follows every move of the pointer.
  if (IsTrue(DragSkip)) report();
}

SkinImage* FrmMsg::ButtonImage(ButtonId id) const {
  switch (id) {
    case ButtonId::Ok:
      return Ok;
    case ButtonId::No:
      return No_Button;
    case ButtonId::Cancel:
      return Cancel_Button;
    case ButtonId::Close:
      break;
  }
  return CloseButton;
}

Truth& FrmMsg::HoverFlag(ButtonId id) {
  switch (id) {
    case ButtonId::Ok:
      return OkHover;
    case ButtonId::No:
      return NoHover;
    case ButtonId::Cancel:
      return CancelHover;
    case ButtonId::Close:
      break;
  }
  return CloseHover;
}

void FrmMsg::ResetHover() {
  for (ButtonId id : {ButtonId::Ok, ButtonId::No, ButtonId::Cancel}) {
    if (IsTrue(HoverFlag(id))) {
      HoverFlag(id) = kFalse;
      ButtonImage(id)->SetPicture(Ok_Static);
    }
  }
  if (IsTrue(CloseHover)) {
    CloseHover = kFalse;
    CloseButton->SetPicture(Cb_CLose[1]);
  }
}

bool FrmMsg::ButtonEvent(ButtonId id, QWidget* piece, QEvent* event) {
  const bool close = id == ButtonId::Close;
  SkinImage* button = ButtonImage(id);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseMove:
      HoverFlag(id) = kTrue;
      button->SetPicture(close ? Cb_CLose[2] : Ok_Over);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      button->SetPicture(close ? Cb_CLose[3] : Ok_Press);
      if (mouse->button() == Qt::LeftButton) pressedPiece_ = piece;
      break;
    case QEvent::MouseButtonRelease:
      button->SetPicture(close ? Cb_CLose[1] : Ok_Static);
      if (mouse->button() == Qt::LeftButton) {
        const bool click =
            pressedPiece_ == piece && piece->rect().contains(mouse->position().toPoint());
        pressedPiece_ = nullptr;
        if (click) ButtonClick(id);
      }
      break;
    default:
      break;
  }
  return true;
}

void FrmMsg::ButtonClick(ButtonId id) {
  const bool messageBox = IsTrue(MsgBox.IsMessageBox);
  switch (id) {
    case ButtonId::Ok:
      if (messageBox) {
        MsgBox.PressedButton = MsgBox.ButtonSet == 1 ? kPressedOk : kPressedYes;
      } else {
        MsgBox.InputResult = TxtInput->text();
      }
      break;
    case ButtonId::No:
      if (messageBox) {
        MsgBox.PressedButton = kPressedNo;
      } else {
        MsgBox.InputResult.clear();
      }
      break;
    case ButtonId::Cancel:
      if (messageBox) MsgBox.PressedButton = kPressedCancel;
      break;
    case ButtonId::Close:
      if (!messageBox) {
        MsgBox.InputResult.clear();
      } else if (MsgBox.ButtonSet == 3) {
        MsgBox.PressedButton = kPressedCancel;
      }
      break;
  }
  done(QDialog::Accepted);
}

bool FrmMsg::eventFilter(QObject* watched, QEvent* event) {
  if (!IsMouseEvent(event)) return QDialog::eventFilter(watched, event);
  auto* piece = static_cast<QWidget*>(watched);  // only the pieces are watched
  if (piece == Ok || piece == lbl_OK) return ButtonEvent(ButtonId::Ok, piece, event);
  if (piece == No_Button || piece == lbl_No) return ButtonEvent(ButtonId::No, piece, event);
  if (piece == Cancel_Button || piece == lbl_Cancel) {
    return ButtonEvent(ButtonId::Cancel, piece, event);
  }
  if (piece == CloseButton) return ButtonEvent(ButtonId::Close, piece, event);
  const bool move = event->type() == QEvent::MouseMove;
  if (move && (piece == Title || piece == Caption2)) {
    Title_MouseMove(piece, static_cast<QMouseEvent*>(event));
  } else if (move && piece == TitleRight) {
    ResetHover();
  }
  // Every other piece keeps its mouse events to itself.
  return true;
}

void FrmMsg::mouseMoveEvent(QMouseEvent*) { ResetHover(); }

void FrmMsg::keyPressEvent(QKeyEvent* event) {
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
