// SPDX-License-Identifier: GPL-3.0-or-later
// The play's windows need a widget application on the offscreen platform,
// and a settings store of their own in a private folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir settings_folder;
  qputenv("XDG_CONFIG_HOME", settings_folder.path().toLocal8Bit());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
