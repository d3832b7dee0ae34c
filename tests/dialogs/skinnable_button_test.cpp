/*
 * Sends simulated mouse events to a button in a shown window and checks the face image, the
 * caption's top and the number of click signals. The face is compared pixel by pixel with the skin
 * strip, whose resting half starts at column 0 and whose sunken half starts at column 72. The
 * fixture builds a new host and button for each test, so no pressed or disabled state carries
 * over. The last test leaves the mouse aside and passes design properties from one button to
 * another through a map.
 */
#include "dialogs/skinnable_button.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "box_driver.h"
#include "dialogs/skin.h"

namespace {

// A shown host window holding one button 72 pixels wide.
class SkinnableButton : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(200, 100);
    button = new ctrl_SkinableButton(&host);
    button->setGeometry(20, 20, 72, 24);
    host.show();
    // A failure here is fatal, so gtest skips the test body when the window does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }

  // True when every column of the face shows the strip column the face's
  // layout assigns to it, for the half of the strip starting at `half`.
  static bool FaceMatchesStrip(const QImage& face, int half) {
    const QImage strip = Skin::ButtonStrip();
    const int w = face.width();
    for (int x = 0; x < w; ++x) {
      int source;
      // At width 72 the last 16 columns, 56 to 71, come from strip columns 55 to 70. The first 15
      // are copied as they are, and the 41 between repeat strip columns 15 to 29, so face column
      // 30 shows column 15 again.
      if (x >= w - 16) {
        source = 55 + (x - (w - 16));
      } else if (x < 15) {
        source = x;
      } else {
        source = 15 + (x - 15) % 15;
      }
      for (int y = 0; y < 24; ++y) {
        if (face.pixel(x, y) != strip.pixel(half + source, y)) return false;
      }
    }
    return true;
  }

  QWidget host;
  ctrl_SkinableButton* button = nullptr;
};

TEST_F(SkinnableButton, RestingFaceIsBuiltFromTheCompiledInStrip) {
  ASSERT_FALSE(Skin::ButtonStrip().isNull());
  ASSERT_EQ(button->Face().size(), QSize(72, 24));
  EXPECT_TRUE(FaceMatchesStrip(button->Face(), 0));
  EXPECT_EQ(button->CaptionTop(), 60);
}

TEST_F(SkinnableButton, PressShowsTheSunkenHalfAndReleaseClicksAndRests) {
  QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
  PressOn(button);
  EXPECT_TRUE(FaceMatchesStrip(button->Face(), 72));
  EXPECT_EQ(button->CaptionTop(), 75);
  EXPECT_EQ(clicks.count(), 0);
  ReleaseOn(button);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(FaceMatchesStrip(button->Face(), 0));
  EXPECT_EQ(button->CaptionTop(), 60);
}

TEST_F(SkinnableButton, ReleaseOffTheButtonStillClicks) {
  QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
  PressOn(button);
  // The button covers x 20 to 91 and y 20 to 43, so this point is off it but still inside the 200
  // by 100 host.
  HoverOver(&host, QPoint(170, 80));
  ReleaseOn(&host, Qt::LeftButton, QPoint(170, 80));
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SkinnableButton, OtherMouseButtonsDoNothing) {
  QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
  const QImage resting = button->Face();
  PressOn(button, Qt::RightButton);
  EXPECT_EQ(button->Face(), resting);
  ReleaseOn(button, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(SkinnableButton, DisabledRaisesNothingAndEnablingRepaintsTheRestingFace) {
  QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
  PressOn(button);
  // Disabling comes in the middle of a press, so the pending release must be swallowed as well as
  // the full click after it.
  button->Enabled(kFalse);
  EXPECT_TRUE(FaceMatchesStrip(button->Face(), 72)) << "disabling repaints nothing";
  ReleaseOn(button);
  ClickOn(button);
  EXPECT_EQ(clicks.count(), 0);

  button->Enabled(kTrue);
  EXPECT_TRUE(FaceMatchesStrip(button->Face(), 0));
  ClickOn(button);
  // A count of 1 also shows that the clicks made while disabled are not delivered late.
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SkinnableButton, DesignPropertiesDefaultToCaptionAndEnabled) {
  QVariantMap design;
  button->WriteProperties(design);
  EXPECT_TRUE(design.isEmpty()) << "defaults are not stored";

  button->Caption("OK");
  button->Enabled(kFalse);
  button->WriteProperties(design);
  ctrl_SkinableButton copy(&host);
  copy.ReadProperties(design);
  EXPECT_EQ(copy.Caption(), "OK");
  EXPECT_EQ(copy.Enabled(), kFalse);

  ctrl_SkinableButton fresh(&host);
  fresh.ReadProperties(QVariantMap{{"Caption", "Go"}});
  EXPECT_EQ(fresh.Caption(), "Go");
  EXPECT_EQ(fresh.Enabled(), kTrue) << "no stored Enabled value means enabled";
}

}  // namespace
