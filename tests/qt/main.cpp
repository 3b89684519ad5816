// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/qt_russian.h"

// One application object for all the Qt tests, living exactly as long as main: Qt's own
// statics (the input devices that key and mouse events create) must outlive it. The tests draw
// offscreen unless told otherwise, also when the build lists them.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kn::ui::qt::UseRussianLocale();  // as the program does
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
