// ClsMain: the program's own skinned message box and input box. Its
// properties read and write the loaded message window; MsgBoxXP and
// InputBoxXP fill in a whole box, show it modally and hand back the answer.
//
// The setters and entry points pass failures back as exceptions: a button
// set or icon kind outside 0..255 throws std::out_of_range.
#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>

#include "core/records.h"
#include "dialogs/colour.h"

class QWidget;

// Results of MsgBoxXP and ShowMsg.
inline constexpr int32_t kMsgResultNone = 0;    // closed without a button
inline constexpr int32_t kMsgResultYes = 6;     // OK or Yes
inline constexpr int32_t kMsgResultNo = 7;      // No
inline constexpr int32_t kMsgResultCancel = 2;  // Cancel, or the three-button box's close button

class ClsMain {
 public:
  ClsMain() = default;

  // The window every box is kept above; set once by the main window.
  static void SetOwnerWindow(QWidget* owner);

  QString Caption() const;
  void Caption(const QString& New_Caption);
  QString Prompt() const;
  void Prompt(const QString& New_Prompt);
  // 0 = OK, 1 = Yes and No, 2 = Yes, No and Cancel; any other value shows
  // the window as designed, without arranging a button.
  uint8_t Buttons() const { return buttonSet_; }
  void Buttons(int32_t New_Button);
  // Kept for the caller; nothing else reads it.
  uint8_t Icon() const { return iconKind_; }
  void Icon(int32_t New_Icon);
  // The title bar's picture, shown in a 19 x 17 pixel box; null for none.
  QPixmap Title_Icon() const;
  void Title_Icon(const QPixmap& New_Title_Icon);
  Colour BackColor() const;
  void BackColor(Colour New_BackColor);
  Colour Prompt_Color() const;
  void Prompt_Color(Colour New_Prompt_Color);
  Colour Caption_Color() const;
  void Caption_Color(Colour New_Caption_Color);
  Colour Caption_Shadow_Color() const;
  void Caption_Shadow_Color(Colour New_Caption_Shadow_Color);
  // The first button's caption; the Yes colour is the same property.
  Colour Ok_Button_Caption_Color() const;
  void Ok_Button_Caption_Color(Colour New_Ok_Button_Caption_Color);
  Colour Yes_Button_Caption_Color() const;
  void Yes_Button_Caption_Color(Colour New_Yes_Button_Caption_Color);
  Colour No_Button_Caption_color() const;
  void No_Button_Caption_color(Colour New_No_Button_Caption_Color);

  // A message box: strMessage under strTitle (the application's title when
  // empty) with the buttons of IpType. The title bar shows IpPicture when
  // IpIcon is true, else the icon of MsgIcon: 0 none, 1 critical,
  // 2 exclamation, 3 information, 4 question, any other the built-in one.
  int32_t MsgBoxXP(const QString& strMessage, const QString& strTitle, int32_t IpType,
                   int32_t MsgIcon, Truth IpIcon, const QPixmap* IpPicture, Colour TextColor);
  // An input box with its top left corner at (X, Y) on the screen in twips;
  // returns the text typed, or "" when cancelled.
  QString InputBoxXP(const QString& strMessage, const QString& strTitle, int32_t MsgIcon, int32_t X,
                     int32_t Y, Truth IpIcon, const QPixmap* IpPicture, Colour TextColor);
  // Shows a message box with whatever the properties hold.
  int32_t ShowMsg();
  // Shows an input box with whatever the properties hold.
  QString ShowInput();

 private:
  // The entry points' steps: the texts, then the title picture and the colours.
  void FillInTexts(const QString& strMessage, const QString& strTitle);
  void FillInLook(int32_t MsgIcon, Truth IpIcon, const QPixmap* IpPicture, Colour TextColor);

  uint8_t buttonSet_ = 0;
  uint8_t iconKind_ = 3;
};
