// The window tests run offscreen in one application object.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/look.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never the real user's settings, not even between the fixtures' own folders.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  marivond::platform::InstallLook();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
