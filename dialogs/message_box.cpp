#include "dialogs/message_box.h"

#include <QApplication>
#include <stdexcept>

#include "dialogs/message_state.h"
#include "dialogs/message_window.h"
#include "dialogs/message_window_instance.h"
#include "platform/program_title.h"

namespace {

uint8_t ToByte(int32_t value, const char* property) {
  if (value < 0 || value > 255) throw std::out_of_range(property);
  return static_cast<uint8_t>(value);
}

int32_t ResultOf(uint8_t pressed) {
  switch (pressed) {
    case kPressedOk:
    case kPressedYes:
      return kMsgResultYes;
    case kPressedNo:
      return kMsgResultNo;
    case kPressedCancel:
      return kMsgResultCancel;
    default:
      return kMsgResultNone;
  }
}

// A box opened while another is on screen leaves the outer box's mode as it was.
class OuterBoxMode {
 public:
  explicit OuterBoxMode(bool nested)
      : nested_(nested), isMessageBox_(MsgBox.IsMessageBox), buttonSet_(MsgBox.ButtonSet) {}
  ~OuterBoxMode() {
    if (!nested_) return;
    MsgBox.IsMessageBox = isMessageBox_;
    MsgBox.ButtonSet = buttonSet_;
  }
  OuterBoxMode(const OuterBoxMode&) = delete;
  OuterBoxMode& operator=(const OuterBoxMode&) = delete;

 private:
  bool nested_;
  Truth isMessageBox_;
  uint8_t buttonSet_;
};

}  // namespace

void ClsMain::SetOwnerWindow(QWidget* owner) { SetMessageWindowOwner(owner); }

QString ClsMain::Caption() const { return MessageWindow().Caption1->Text(); }
void ClsMain::Caption(const QString& New_Caption) { MessageWindow().SetTitleText(New_Caption); }

QString ClsMain::Prompt() const { return MessageWindow().lbl_Prompt->Text(); }
void ClsMain::Prompt(const QString& New_Prompt) { MessageWindow().lbl_Prompt->SetText(New_Prompt); }

void ClsMain::Buttons(int32_t New_Button) { buttonSet_ = ToByte(New_Button, "Buttons"); }
void ClsMain::Icon(int32_t New_Icon) { iconKind_ = ToByte(New_Icon, "Icon"); }

QPixmap ClsMain::Title_Icon() const { return MessageWindow().img_Icon->Picture(); }
void ClsMain::Title_Icon(const QPixmap& New_Title_Icon) {
  MessageWindow().img_Icon->SetPicture(New_Title_Icon);
}

Colour ClsMain::BackColor() const { return MessageWindow().BackColor(); }
void ClsMain::BackColor(Colour New_BackColor) { MessageWindow().SetBackColor(New_BackColor); }

Colour ClsMain::Prompt_Color() const { return MessageWindow().lbl_Prompt->TextColour(); }
void ClsMain::Prompt_Color(Colour New_Prompt_Color) {
  MessageWindow().lbl_Prompt->SetTextColour(New_Prompt_Color);
}

Colour ClsMain::Caption_Color() const { return MessageWindow().Caption2->TextColour(); }
void ClsMain::Caption_Color(Colour New_Caption_Color) {
  MessageWindow().Caption2->SetTextColour(New_Caption_Color);
}

Colour ClsMain::Caption_Shadow_Color() const { return MessageWindow().Caption1->TextColour(); }
void ClsMain::Caption_Shadow_Color(Colour New_Caption_Shadow_Color) {
  MessageWindow().Caption1->SetTextColour(New_Caption_Shadow_Color);
}

Colour ClsMain::Ok_Button_Caption_Color() const { return MessageWindow().lbl_OK->TextColour(); }
void ClsMain::Ok_Button_Caption_Color(Colour New_Ok_Button_Caption_Color) {
  MessageWindow().lbl_OK->SetTextColour(New_Ok_Button_Caption_Color);
}

Colour ClsMain::Yes_Button_Caption_Color() const { return Ok_Button_Caption_Color(); }
void ClsMain::Yes_Button_Caption_Color(Colour New_Yes_Button_Caption_Color) {
  Ok_Button_Caption_Color(New_Yes_Button_Caption_Color);
}

Colour ClsMain::No_Button_Caption_color() const { return MessageWindow().lbl_No->TextColour(); }
void ClsMain::No_Button_Caption_color(Colour New_No_Button_Caption_Color) {
  MessageWindow().lbl_No->SetTextColour(New_No_Button_Caption_Color);
}

void ClsMain::FillInTexts(const QString& strMessage, const QString& strTitle) {
  Prompt(strMessage + "  ");
  Caption(strTitle.isEmpty() ? QString(corvane::platform::kProgramTitle) : strTitle);
}

void ClsMain::FillInLook(int32_t MsgIcon, Truth IpIcon, const QPixmap* IpPicture,
                         Colour TextColor) {
  if (IsTrue(IpIcon)) {
    Title_Icon(IpPicture ? *IpPicture : QPixmap());
  } else {
    const FrmMsg& window = MessageWindow();
    switch (MsgIcon) {
      case 0:
        Title_Icon(QPixmap());
        break;
      case 1:
        Title_Icon(window.Icon_Cri);
        break;
      case 2:
        Title_Icon(window.Icon_Exc);
        break;
      case 3:
        Title_Icon(window.Icon_Info);
        break;
      case 4:
        Title_Icon(window.Icon_Question);
        break;
      default:
        break;  // the built-in title icon stays
    }
  }
  BackColor(RGB(206, 206, 206));
  Caption_Color(RGB(255, 255, 255));
  Caption_Shadow_Color(0);
  Yes_Button_Caption_Color(RGB(0, 0, 255));
  No_Button_Caption_color(0);
  Prompt_Color(TextColor);
}

int32_t ClsMain::MsgBoxXP(const QString& strMessage, const QString& strTitle, int32_t IpType,
                          int32_t MsgIcon, Truth IpIcon, const QPixmap* IpPicture,
                          Colour TextColor) {
  OuterBoxMode outer(LoadMessageWindowForNewBox());
  MsgBox.IsMessageBox = kTrue;
  ClsMain box;
  box.FillInTexts(strMessage, strTitle);
  box.Buttons(IpType);
  box.FillInLook(MsgIcon, IpIcon, IpPicture, TextColor);
  return box.ShowMsg();
}

QString ClsMain::InputBoxXP(const QString& strMessage, const QString& strTitle, int32_t MsgIcon,
                            int32_t X, int32_t Y, Truth IpIcon, const QPixmap* IpPicture,
                            Colour TextColor) {
  OuterBoxMode outer(LoadMessageWindowForNewBox());
  MessageWindow().Move(X, Y);
  MsgBox.IsMessageBox = kFalse;
  ClsMain box;
  box.FillInTexts(strMessage, strTitle);
  box.FillInLook(MsgIcon, IpIcon, IpPicture, TextColor);
  return box.ShowInput();
}

int32_t ClsMain::ShowMsg() {
  FrmMsg& window = MessageWindow();
  if (window.isVisible()) return kMsgResultNone;  // this very box is on screen already
  MsgBox.IsMessageBox = kTrue;
  window.lbl_Prompt->SetAlignment(Qt::AlignHCenter);
  MsgBox.PressedButton = kPressedNone;
  if (buttonSet_ <= 2) {
    MsgBox.ButtonSet = buttonSet_ + 1;
    if (MsgBox.ButtonSet == 3) window.WrapPrompt(*window.lbl_Prompt);
    window.FaceSpareButtons();
    window.ArrangeWindow();
    window.ShapeWindow();
    window.PlaceMessageButtons();
  }
  QApplication::beep();
  window.exec();
  UnloadMessageWindow(window);
  return ResultOf(MsgBox.PressedButton);
}

QString ClsMain::ShowInput() {
  FrmMsg& window = MessageWindow();
  if (window.isVisible()) return QString();
  MsgBox.IsMessageBox = kFalse;
  MsgBox.ButtonSet = 2;
  // A box closed without a button hands back nothing, not the last box's text.
  MsgBox.InputResult.clear();
  window.WrapPrompt(*window.lbl_Prompt);
  window.ArrangeWindow();
  window.ShapeWindow();
  window.PlaceInputPieces();
  window.TxtInput->setFocus();
  window.exec();
  UnloadMessageWindow(window);
  return MsgBox.InputResult;
}
