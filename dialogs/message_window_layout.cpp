// Sizing, skin layout, outline and button placement of the message window.
#include <QScreen>
#include <algorithm>

#include "dialogs/message_state.h"
#include "dialogs/message_window.h"
#include "dialogs/prompt_wrap.h"
#include "dialogs/window_shape.h"

namespace {

constexpr double kPromptLeft = 150;
constexpr double kInputPromptWidth = 4000;
constexpr double kMinimumWidth = 2000;
constexpr double kCaptionDrop = 55;       // a caption's top below its button's
constexpr double kFieldBelowPrompt = 60;  // the least gap between prompt and text field

}  // namespace

void FrmMsg::WrapPrompt(SkinLabel& label) {
  const bool messageBox = IsTrue(MsgBox.IsMessageBox);
  const double screenWidth = Twips::FromPixels(screen()->geometry().width());
  const double limit = screenWidth * (messageBox ? 0.75 : 0.5);
  int lines = 1;
  if (label.Width() > limit) {
    const BrokenPrompt broken = BreakPromptText(label.Text(), label.Width(), limit);
    label.SetText(broken.text);
    // The lines fit the limit, so the prompt no longer needs to be wider.
    label.SetWidth(limit);
    lines = broken.lines;
  }
  if (lines >= 2) return;
  if (messageBox) {
    if (label.Width() <= Ok->Width()) label.SetWidth(Ok->Width() + 200);
  } else if (label.Width() < kInputPromptWidth) {
    label.SetWidth(kInputPromptWidth);
  }
}

void FrmMsg::ArrangeWindow() {
  lbl_Prompt->SetLeft(kPromptLeft);
  const double promptWidth = lbl_Prompt->Width();
  const double promptBottom = lbl_Prompt->Top() + lbl_Prompt->Height();
  double w, h;
  if (IsTrue(MsgBox.IsMessageBox)) {
    w = std::max(promptWidth + 200, kMinimumWidth);
    h = promptBottom + 500 + Ok->Height();
    if (MsgBox.ButtonSet == 2) {
      w = std::max(w, Ok->Width() + No_Button->Width() + 300);
    } else if (MsgBox.ButtonSet == 3) {
      w = std::max(w, Ok->Width() + No_Button->Width() + Cancel_Button->Width() + 400);
    }
  } else {
    w = std::max(promptWidth + 200 + Ok->Width() + 100, kMinimumWidth);
    h = promptBottom + TxtInput->Height() + 470 + 100;
  }
  width_ = w;
  height_ = h;
  ApplySize();
  LayOutSkin();
}

void FrmMsg::LayOutSkin() {
  const double w = width_, h = height_;
  TitleLeft->Move(0, 0);
  Bottom->SetBounds(BLeft->Width(), h - Bottom->Height(), w - BLeft->Width() - BRight->Width(),
                    Bottom->Height());
  BLeft->SetBounds(0, TitleLeft->Height(), BLeft->Width(), h - TitleLeft->Height());
  Title->SetBounds(TitleLeft->Width(), 0, w - TitleLeft->Width() - TitleRight->Width(),
                   Title->Height());
  TitleRight->Move(Title->Left() + Title->Width(), 0);
  CloseButton->Move(TitleRight->Left() - CloseButton->Width() - 2,
                    (Title->Height() - CloseButton->Height()) / 2);
  BRight->SetBounds(w - BRight->Width(), TitleRight->Height(), BRight->Width(), BLeft->Height());
  BottomLeft->Move(0, h - BottomLeft->Height());
  BottomRight->Move(w - BottomRight->Width(), h - BottomRight->Height());
}

void FrmMsg::ShapeWindow() {
  height_ = std::max(height_, 615.0);
  width_ = std::max(width_, 1695.0);
  ApplySize();
  setMask(WindowOutline(width_ / Twips::kPerPixel, height_ / Twips::kPerPixel));
  update();
}

void FrmMsg::FaceSpareButtons() {
  if (MsgBox.ButtonSet >= 2) No_Button->SetPicture(Ok_Static);
  if (MsgBox.ButtonSet >= 3) Cancel_Button->SetPicture(Ok_Static);
}

void FrmMsg::PlaceMessageButtons() {
  const double w = width_;
  const double top = lbl_Prompt->Top() + lbl_Prompt->Height() + 250;
  auto place = [top](SkinImage* button, SkinLabel* caption, double left, double captionOffset) {
    button->Move(left, top);
    button->show();
    caption->Move(left + captionOffset, top + kCaptionDrop);
    caption->show();
  };
  switch (MsgBox.ButtonSet) {
    case 1:
      Ok->Move((w - Ok->Width()) / 2, top);
      lbl_OK->Move((w - lbl_OK->Width()) / 2, top + kCaptionDrop);
      CloseButton->hide();
      break;
    case 2: {
      const double gap = (w - Ok->Width() - No_Button->Width()) / 3;
      No_Button->SetPicture(Ok_Static);
      lbl_OK->SetText("Yes");
      place(Ok, lbl_OK, gap, 500);
      lbl_No->SetText("No");
      place(No_Button, lbl_No, Ok->Left() + Ok->Width() + gap, 470);
      CloseButton->hide();
      break;
    }
    case 3: {
      const double gap = (w - Ok->Width() - No_Button->Width() - Cancel_Button->Width()) / 4;
      No_Button->SetPicture(Ok_Static);
      Cancel_Button->SetPicture(Ok_Static);
      lbl_OK->SetText("Yes");
      place(Ok, lbl_OK, gap, 470);
      lbl_No->SetText("No");
      place(No_Button, lbl_No, Ok->Left() + Ok->Width() + gap, 470);
      place(Cancel_Button, lbl_Cancel, No_Button->Left() + No_Button->Width() + gap, 200);
      CloseButton->show();
      break;
    }
    default:
      break;
  }
}

void FrmMsg::PlaceInputPieces() {
  // No_Button has no face yet: its designed height enters the gap.
  const double gap = (height_ - Ok->Height() - No_Button->Height() - 450 - 100) / 3;
  CloseButton->show();
  lbl_Prompt->SetAlignment(Qt::AlignLeft);

  Ok->Move(lbl_Prompt->Width() + 200, gap + 450);
  lbl_OK->SetText("OK");
  lbl_OK->Move(Ok->Left() + 400, Ok->Top() + kCaptionDrop);

  No_Button->show();
  No_Button->SetPicture(Ok_Static);
  No_Button->Move(Ok->Left(), Ok->Top() + Ok->Height() + gap);
  lbl_No->show();
  lbl_No->SetText("Cancel");
  lbl_No->Move(No_Button->Left() + 230, No_Button->Top() + kCaptionDrop);

  // The field stands level with Cancel unless a prompt of many lines reaches
  // further down; then it goes below the prompt (the window's height leaves
  // room for it there).
  const double promptBottom = lbl_Prompt->Top() + lbl_Prompt->Height();
  FraInput->show();
  FraInput->SetBounds(70, std::max(No_Button->Top(), promptBottom + kFieldBelowPrompt),
                      lbl_Prompt->Width() + 40, FraInput->Height());
  const double frameWidth = FraInput->Width();
  TxtInput->SetBounds(70, 20, frameWidth - 30 - 120, TxtInput->Height());
  FraInput->SetHeight(TxtInput->Height() + 40);

  const double fieldHeight = TxtInput->Height();
  FraInput->LineUp.Set(60, 0, frameWidth - 64, 0);
  FraInput->LineLeft.Set(60, 0, 60, fieldHeight + 20);
  FraInput->LineDown.Set(60, fieldHeight + 20, frameWidth - 64, fieldHeight + 20);
  FraInput->LineRight.Set(frameWidth - 84, 0, frameWidth - 84, fieldHeight + 20);
  FraInput->update();
}
