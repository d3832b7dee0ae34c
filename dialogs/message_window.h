// FrmMsg: the borderless, skinned window behind the message box and the input
// box. Everything on it is a picture or a text label over a plain background;
// its outline is cut to rounded corners, its own title bar drags it, and its
// buttons change face under the pointer and close it when clicked.
//
// Lengths are twips (15 to the pixel). The pieces are public, as on a form,
// so that the message box class can fill them in.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <array>

#include "core/records.h"
#include "dialogs/colour.h"
#include "dialogs/input_frame.h"
#include "dialogs/skin_image.h"
#include "dialogs/skin_label.h"
#include "dialogs/twips_placed.h"

class FrmMsg : public QDialog {
  Q_OBJECT

 public:
  // A fresh window at its designed size and layout; `owner` keeps it above
  // the program's main window.
  explicit FrmMsg(QWidget* owner);

  // The window's outer size and its place on the screen.
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetWidth(double width);
  void SetHeight(double height);
  double Left() const;
  double Top() const;
  void Move(double left, double top);

  // The title in both title labels and as the title bar's tooltip.
  void SetTitleText(const QString& title);
  Colour BackColor() const { return backColor_; }
  void SetBackColor(Colour colour);

  // Breaks the prompt when it is wider than the screen allows (three quarters
  // of it for a message box, half for an input box), else widens a short one.
  void WrapPrompt(SkinLabel& label);
  // Sets the window's size for its prompt and buttons and lays out the skin.
  void ArrangeWindow();
  // Enlarges a window smaller than 1695 x 615, then cuts its outline.
  void ShapeWindow();
  // Gives the second and third buttons of the arrangement in use their
  // resting face, so that the window is sized for them.
  void FaceSpareButtons();
  // Places the buttons and captions of the arrangement in use and shows or
  // hides the close button.
  void PlaceMessageButtons();
  // The input box: prompt at the top left, OK over Cancel at the right and
  // the text field in its frame at the bottom left.
  void PlaceInputPieces();

  // Drags FormX by a pointer move reported at (XX, YY) with the buttons BT
  // (1 = left button alone); with no left button the hovered buttons rest.
  void MoveForm(FrmMsg& FormX, double XX, double YY, int BT);
  // Puts every hovered button back to its resting face.
  void ResetHover();

  // Title bar, stacked from the top down.
  SkinLabel* Caption2;  // title text face
  SkinLabel* Caption1;  // title text shadow
  SkinImage* img_Icon;
  SkinImage* CloseButton;
  SkinImage* TitleRight;
  SkinImage* TitleLeft;
  SkinImage* Title;
  std::array<QPixmap, 4> Cb_CLose;  // 1 resting, 2 hover, 3 pressed
  // Frame.
  SkinImage* BottomLeft;
  SkinImage* BottomRight;
  SkinImage* BLeft;
  SkinImage* BRight;
  SkinImage* Bottom;
  // Content.
  SkinLabel* lbl_Prompt;
  SkinImage* Ok;
  SkinLabel* lbl_OK;
  SkinImage* No_Button;
  SkinLabel* lbl_No;
  SkinImage* Cancel_Button;
  SkinLabel* lbl_Cancel;
  InputFrame* FraInput;
  TwipsPlaced<QLineEdit>* TxtInput;
  // Hidden pictures.
  QPixmap Ok_Static, Ok_Over, Ok_Press;
  QPixmap Icon_Cri, Icon_Exc, Icon_Question, Icon_Info;

  Truth OkHover = kFalse, NoHover = kFalse, CancelHover = kFalse, CloseHover = kFalse;
  double DragLastX = 0, DragLastY = 0;
  Truth DragSkip = kFalse;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class ButtonId { Ok, No, Cancel, Close };

  void LayOutSkin();
  void ApplySize();
  bool ButtonEvent(ButtonId id, QWidget* piece, QEvent* event);
  void ButtonClick(ButtonId id);
  void Title_MouseMove(QWidget* piece, QMouseEvent* event);
  SkinImage* ButtonImage(ButtonId id) const;
  Truth& HoverFlag(ButtonId id);

  double width_ = 0, height_ = 0;
  Colour backColor_ = 0;
  // The button that took the last left button-down; a click needs both ends on it.
  QWidget* pressedPiece_ = nullptr;
};
