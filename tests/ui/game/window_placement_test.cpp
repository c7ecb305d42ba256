// The game places its windows at the top-left corner when it loads or shows
// them; a window the player moved afterwards stays where the player put it
// until the game places it again.

#include <QApplication>
#include <gtest/gtest.h>

#include "game/commands.h"
#include "game/startup.h"
#include "game/ui/main_window.h"
#include "platform/virtual/virtual_platform.h"
#include "players/options_commands.h"
#include "players/preferences.h"
#include "players/ui/options_window.h"
#include "tests/ui/support/machine_test.h"

namespace zibor {
namespace {

class WindowPlacementView : public ui_test::MachineTest {
 protected:
  void SetUp() override {
    main.AddCompanion([this] { options.Sync(); });
    platform.onRedraw = [this] { main.Sync(); };
    ASSERT_TRUE(LoadMainWindow(m));
    main.Sync();
    ASSERT_TRUE(main.isVisible());
  }

  MainWindow main{m, art_};
  OptionsWindow options{m, art_};
};


TEST_F(WindowPlacementView, TheMainWindowStaysMovedThroughPlayUntilTheGamePlacesIt) {
  EXPECT_EQ(main.pos(), QPoint(0, 0)) << "loaded at the corner";
  main.move(120, 80);  // the player drags it
  main.RunCommand(MainCommand::COINSIN);
  main.RunCommand(MainCommand::Payline3);
  EXPECT_EQ(m.currentPlayer.credits, 20);
  EXPECT_EQ(main.pos(), QPoint(120, 80)) << "a click must not move the window back";

  // A screen-size button resizes and places the main window again.
  SSOptionClick(m, 1);
  main.Sync();
  EXPECT_EQ(main.pos(), QPoint(0, 0));
}

TEST_F(WindowPlacementView, TheOptionsWindowStaysMovedWhileOpenAndOpensAgainAtTheCorner) {
  main.RunCommand(MainCommand::mnuplayer);
  ASSERT_TRUE(options.isVisible());
  EXPECT_EQ(options.pos(), QPoint(0, 0));
  options.move(60, 40);
  OnOptionsCommand(m, OptionsCommand::setspeed, 2);
  main.Sync();
  EXPECT_EQ(options.pos(), QPoint(60, 40)) << "a choice in the window must not move it back";

  OnOptionsCommand(m, OptionsCommand::CloseBox);
  main.Sync();
  ASSERT_FALSE(options.isVisible());
  main.RunCommand(MainCommand::mnuplayer);
  ASSERT_TRUE(options.isVisible());
  EXPECT_EQ(options.pos(), QPoint(0, 0)) << "shown again: at the corner";
}

}  // namespace
}  // namespace zibor
