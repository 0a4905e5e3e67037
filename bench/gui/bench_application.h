#pragma once
// The one QApplication of the window benchmarks, on the offscreen platform unless one is chosen.

#include <QApplication>

namespace orbek::bench {

inline QApplication& Application() {
  static int argc = 1;
  static char name[] = "orbek_gui_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

}  // namespace orbek::bench
