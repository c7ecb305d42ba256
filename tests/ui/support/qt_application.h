#pragma once
// One Qt application object for a test process, made on first need. It is a
// QApplication, so widget tests that run later in the same process find what
// they need; without a display it draws off screen.

#include <QApplication>
#include <cstdlib>

namespace zibor::ui_test {

inline void EnsureQtApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "zibor_ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

}  // namespace zibor::ui_test
