// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/skinned_button.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "box_driver.h"
#include "dialogs/skin.h"

namespace {

using namespace corvane::dialogs;

// A shown host window holding one button 72 pixels wide.
class ShownSkinnedButton : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(200, 100);
    button = new SkinnedButton(&host);
    button->setGeometry(20, 20, 72, 24);
    host.show();
    // A failed assertion here keeps the test body from running, so no test judges a button whose
    // window never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }

  // True when every column of the face shows the strip column the face's
  // layout assigns to it, for the half of the strip starting at `half`.
  static bool face_matches_strip(const QImage& face, int half) {
    const QImage strip = skin::button_strip();
    const int w = face.width();
    for (int x = 0; x < w; ++x) {
      int source;
      // The right end is tested first, so it wins where a narrow face would make the ends overlap.
      // At width 72, columns 0 to 14 come straight from the strip, 15 to 55 repeat strip columns
      // 15 to 29, and 56 to 71 take 55 to 70; column 55, for example, shows 15 + 40 % 15 = 25.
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
  SkinnedButton* button = nullptr;
};

TEST_F(ShownSkinnedButton, RestingFaceIsBuiltFromTheCompiledInStrip) {
  ASSERT_FALSE(skin::button_strip().isNull());
  ASSERT_EQ(button->face().size(), QSize(72, 24));
  EXPECT_TRUE(face_matches_strip(button->face(), 0));
  EXPECT_EQ(button->caption_top(), 60);
}

TEST_F(ShownSkinnedButton, PressShowsTheSunkenHalfAndReleaseClicksAndRests) {
  QSignalSpy clicks(button, &SkinnedButton::clicked);
  press_on(button);
  // The pressed picture starts at strip column 72, and the caption moves down with it from 60 to
  // 75. The click must wait for the release.
  EXPECT_TRUE(face_matches_strip(button->face(), 72));
  EXPECT_EQ(button->caption_top(), 75);
  EXPECT_EQ(clicks.count(), 0);
  release_on(button);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(face_matches_strip(button->face(), 0));
  EXPECT_EQ(button->caption_top(), 60);
}

// The button covers x 20 to 91 and y 20 to 43 of the host, so (170, 80) is well outside it. A
// QPushButton would drop the click here; this one must still raise it.
TEST_F(ShownSkinnedButton, ReleaseOffTheButtonStillClicks) {
  QSignalSpy clicks(button, &SkinnedButton::clicked);
  press_on(button);
  hover_over(&host, QPoint(170, 80));
  release_on(&host, Qt::LeftButton, QPoint(170, 80));
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ShownSkinnedButton, OtherMouseButtonsDoNothing) {
  QSignalSpy clicks(button, &SkinnedButton::clicked);
  const QImage resting = button->face();
  press_on(button, Qt::RightButton);
  EXPECT_EQ(button->face(), resting);
  release_on(button, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ShownSkinnedButton, DisabledRaisesNothingAndEnablingRepaintsTheRestingFace) {
  QSignalSpy clicks(button, &SkinnedButton::clicked);
  // Disabling in the middle of a press leaves the sunken face on screen. Neither the pending
  // release nor a whole new click may raise a signal, and it takes enabling to bring the resting
  // face back.
  press_on(button);
  button->set_button_enabled(false);
  EXPECT_TRUE(face_matches_strip(button->face(), 72)) << "disabling repaints nothing";
  release_on(button);
  click_on(button);
  EXPECT_EQ(clicks.count(), 0);

  button->set_button_enabled(true);
  EXPECT_TRUE(face_matches_strip(button->face(), 0));
  click_on(button);
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ShownSkinnedButton, DesignPropertiesDefaultToCaptionAndEnabled) {
  QVariantMap design;
  button->write_design(design);
  EXPECT_TRUE(design.isEmpty()) << "defaults are not stored";

  button->set_caption("OK");
  button->set_button_enabled(false);
  // The map is still empty from the first call, so what the copy reads can come only from this
  // write.
  button->write_design(design);
  SkinnedButton copy(&host);
  copy.read_design(design);
  EXPECT_EQ(copy.caption(), "OK");
  EXPECT_FALSE(copy.button_enabled());

  SkinnedButton fresh(&host);
  fresh.read_design(QVariantMap{{"Caption", "Go"}});
  EXPECT_EQ(fresh.caption(), "Go");
  EXPECT_TRUE(fresh.button_enabled()) << "no stored Enabled value means enabled";
}

}  // namespace
