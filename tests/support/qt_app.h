#pragma once

// The one Qt application object of a Qt test binary, made on first use.
template <typename App>
App& TestQtApp() {
  static int argc = 1;
  static char name[] = "kn_qt_test";
  static char* argv[] = {name, nullptr};
  static App app(argc, argv);
  return app;
}
