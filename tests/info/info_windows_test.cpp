/*
 * Tests the paytable and about windows opened from the main menu. Both are refused while free
 * spins remain. Each disables the main window until its own close command, and commands for a
 * window that is not shown do nothing. PlaceAtCorner moves a window to the top-left only for a
 * Normal reference state.
 */
#include "info/info_windows.h"

#include <gtest/gtest.h>

#include "game/commands.h"
#include "machine/info_forms.h"
#include "tests/support/game_machine.h"

namespace zibor {
namespace {

using testing::GameMachineTest;

class InfoWindowsTest : public GameMachineTest {};

// A non-zero freeSpinsAwarded refuses both commands: no window opens, the short-credit panel stays
// and no wave is stopped.
TEST_F(InfoWindowsTest, BothCommandsDoNothingWhileFreeSpinsExist) {
  m.state.freeSpinsAwarded = 3;
  m.form.SSPanel1Visible = true;
  for (MainCommand c : {MainCommand::mnuptble, MainCommand::mnuabout}) {
    OnMainCommand(m, c);
    EXPECT_FALSE(m.ziborpays.window.visible);
    EXPECT_FALSE(m.aboutzibor.window.visible);
    EXPECT_TRUE(m.form.window.enabled);
    EXPECT_TRUE(m.form.SSPanel1Visible);
    EXPECT_EQ(platform.stopWaveCount, 0);
  }
}

TEST_F(InfoWindowsTest, ThePaytableDisablesTheMainWindowUntilItCloses) {
  // The close button and the window's close request must both close the paytable the same way.
  for (InfoCommand close : {InfoCommand::btnunloadpays, InfoCommand::PaytableCloseRequest}) {
    m.form.SSPanel1Visible = true;
    m.form.pandoubleVisible = true;  // works during an open gamble too
    // Opening the paytable stops the playing wave exactly once, counted against the total before
    // it.
    const int stops = platform.stopWaveCount;
    OnMainCommand(m, MainCommand::mnuptble);
    EXPECT_EQ(platform.stopWaveCount, stops + 1);
    EXPECT_FALSE(m.form.SSPanel1Visible) << "the short-credit panel goes";
    EXPECT_FALSE(m.form.window.enabled);
    EXPECT_TRUE(m.ziborpays.window.visible);
    EXPECT_EQ(m.ziborpays.window.caption, "ZIBOR PAYTABLE");
    EXPECT_EQ(m.ziborpays.window.left, 0);
    EXPECT_EQ(m.ziborpays.window.top, 0);
    OnInfoCommand(m, close);
    EXPECT_FALSE(m.ziborpays.window.visible);
    EXPECT_TRUE(m.form.window.enabled);
    EXPECT_TRUE(m.form.pandoubleVisible) << "the gamble goes on";
  }
}

TEST_F(InfoWindowsTest, TheAboutWindowShowsItsTitleAndClosesWithOkEnterOrEsc) {
  // cmdOK and the close request both close it. While open, the window sits at the corner at 5730
  // by 2805 and the main window is disabled.
  for (InfoCommand close : {InfoCommand::cmdOK, InfoCommand::AboutCloseRequest}) {
    OnMainCommand(m, MainCommand::mnuabout);
    const AboutForm& a = m.aboutzibor;
    EXPECT_TRUE(a.window.visible);
    EXPECT_EQ(a.window.caption, "About slot_zibor");
    EXPECT_TRUE(a.lblTitle.visible);
    EXPECT_TRUE(a.lblDescription.visible);
    EXPECT_NE(a.lblDescription.caption.find("87.5 %"), std::string::npos);
    EXPECT_EQ(a.window.height, 2805);
    EXPECT_EQ(a.window.width, 5730);
    EXPECT_EQ(a.window.left, 0);
    EXPECT_EQ(a.window.top, 0);
    EXPECT_FALSE(m.form.window.enabled);
    OnInfoCommand(m, close);
    EXPECT_FALSE(m.aboutzibor.window.visible);
    EXPECT_TRUE(m.form.window.enabled);
  }
}

// System information gives only a message box with no icon, and the about window stays open behind
// it.
TEST_F(InfoWindowsTest, SystemInformationIsUnavailable) {
  OnMainCommand(m, MainCommand::mnuabout);
  OnInfoCommand(m, InfoCommand::cmdSysInfo);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "slot_zibor");
  EXPECT_EQ(platform.messages[0].text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
  EXPECT_TRUE(m.aboutzibor.window.visible) << "the about window stays";
}

TEST_F(InfoWindowsTest, AWindowGoesToTheCornerOnlyWhenItsReferenceIsNormal) {
  for (const auto& [state, left] :
       {std::pair{WindowState::Normal, 0}, {WindowState::Minimized, 930}, {WindowState::Maximized, 930}}) {
    // The window starts at left 930 and top 1305. A Normal reference moves it to 0,0, while a
    // minimized or maximized one leaves it where it is.
    WindowControl w{"", true, true, 930, 1305, 100, 100};
    PlaceAtCorner(w, state);
    EXPECT_EQ(w.left, left);
    EXPECT_EQ(w.top, left == 0 ? 0 : 1305);
  }
}

// With nothing open, OK, the paytable button and system information are all ignored and show no
// message.
TEST_F(InfoWindowsTest, CommandsOfAWindowNotShownAreIgnored) {
  OnInfoCommand(m, InfoCommand::cmdOK);
  OnInfoCommand(m, InfoCommand::btnunloadpays);
  OnInfoCommand(m, InfoCommand::cmdSysInfo);
  EXPECT_TRUE(platform.messages.empty());
  m.form.window.enabled = false;  // the options window is open
  OnInfoCommand(m, InfoCommand::PaytableCloseRequest);
  EXPECT_FALSE(m.form.window.enabled) << "a paytable that is not open enables nothing";
}

}  // namespace
}  // namespace zibor
