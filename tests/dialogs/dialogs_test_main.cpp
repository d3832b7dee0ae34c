// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' tests need a widget application; they run on the offscreen
// platform unless another is asked for.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler system_handler = nullptr;

// The offscreen platform keeps a window's outline but says on every cut that
// it cannot show it; that notice would bury every other message.
void drop_mask_notice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("does not support setting window masks")) return;
  system_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  system_handler = qInstallMessageHandler(drop_mask_notice);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
