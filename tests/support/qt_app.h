// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

// The one Qt application object of a Qt test binary: the one its main made, or else one made
// on first use.
template <typename App>
App& TestQtApp() {
  if (auto* made = qobject_cast<App*>(QCoreApplication::instance())) return *made;
  static int argc = 1;
  static char name[] = "kn_qt_test";
  static char* argv[] = {name, nullptr};
  static App app(argc, argv);
  return app;
}
