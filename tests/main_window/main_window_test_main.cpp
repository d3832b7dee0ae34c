// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's tests run on the offscreen platform unless another is
// asked for, with the settings store in a folder of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const auto config = std::filesystem::temp_directory_path() /
                      ("main_window_tests_config_" + std::to_string(getpid()));
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int result = RUN_ALL_TESTS();
  std::filesystem::remove_all(config);
  return result;
}
