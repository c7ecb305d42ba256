// The screen-size buttons give the main window the size the options window
// names; the cabinet stays drawn at the top left, whole, with the menu over it.

#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <memory>

#include "assets/ui/artwork.h"
#include "game/ui/main_window.h"
#include "machine/machine.h"
#include "platform/virtual/virtual_platform.h"
#include "players/preferences.h"
#include "tests/ui/support/machine_test.h"

namespace zibor {
namespace {

class MainWindowSize : public ui_test::MachineTest {};


TEST_F(MainWindowSize, EachScreenSizeButtonResizesTheWindowTo9765By7365Twips) {
  for (int button : {1, 2}) {
    MainWindow window(m, art_);
    m.form.window = {};
    m.form.window.visible = true;
    window.Sync();
    const QSize cabinet(window.View().width(), window.View().height() + window.menuBar()->height());
    EXPECT_EQ(window.size(), cabinet) << "before any choice the window fits the cabinet";

    SSOptionClick(m, button);
    window.Sync();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(651, 491)) << "button " << button;
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window stays fixed-size";
    // The drawn cabinet keeps its size and place under the menu bar.
    EXPECT_EQ(window.View().size(), QSize(643, 456));
    EXPECT_EQ(window.View().mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
  }
}

}  // namespace
}  // namespace zibor
