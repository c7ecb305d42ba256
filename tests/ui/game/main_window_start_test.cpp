// What the main window leaves out of its first frame: the window icon comes
// once that frame is up, and the menu bar stays in the window rather than
// going to a desktop's global menu.

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "game/ui/main_window.h"
#include "machine/machine.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/ui/support/machine_test.h"

namespace zibor {
namespace {

class MainWindowStart : public ui_test::MachineTest {};

TEST_F(MainWindowStart, TheIconComesOnceTheFirstFrameIsUp) {
  MainWindow window(m, art_);
  EXPECT_TRUE(window.windowIcon().isNull()) << "no icon before the first frame";

  m.form.window.visible = true;
  window.Sync();
  QElapsedTimer clock;
  clock.start();
  while (window.windowIcon().isNull() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_FALSE(window.windowIcon().isNull()) << "the icon once the window is painted";
  EXPECT_EQ(window.windowIcon().availableSizes(), art_.AppIcon().availableSizes()) << "every size of the game's icon";
}

TEST_F(MainWindowStart, TheMenuBarStaysInTheWindow) {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
  MainWindow window(m, art_);
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
  EXPECT_FALSE(window.menuBar()->isNativeMenuBar());
}

}  // namespace
}  // namespace zibor
