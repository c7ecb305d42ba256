/*
 * Tests the quick-credit, zero-credit and options commands of the main window, each issued once
 * through OnMainCommand on a fixture machine whose platform counts stopped sounds and records
 * message boxes. Each test sets the player's credit and invested total, the free-spin count and
 * the gamble panel directly, then checks the player record, the bank captions, key preview, the
 * warning panel and the stop count. Quick credit is refused while free spins are awarded; zero
 * credit runs at any time; options is refused during free spins or an open gamble.
 */
#include "game/menu_commands.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/commands.h"
#include "tests/support/game_machine.h"

namespace zibor {
namespace {

using testing::GameMachineTest;

// Compared whole, with its \r breaks, against the message box text.
constexpr const char* kLimitText =
    "Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn'nine take long !!!)";

class QuickCreditTest : public GameMachineTest {};

// Credit and invested total both rise by 5000, and the dollar caption is the credit over 100 with
// no trailing zeros: 6234 gives "$ 62.34", 5010 gives "$ 50.1"; 45000 is the highest credit still
// served, reaching exactly 50000.
TEST_F(QuickCreditTest, AddsFiveThousandCoinsUpToFiftyThousand) {
  const struct {
    std::int32_t credits, invested;
    std::int32_t creditsAfter, investedAfter;
    const char* coins;
    const char* dollars;
  } cases[] = {
      {0, 0, 5000, 5000, "5000", "$ 50"},
      {45000, 100, 50000, 5100, "50000", "$ 500"},
      {1234, -7, 6234, 4993, "6234", "$ 62.34"},
      {-300, 0, 4700, 5000, "4700", "$ 47"},
      // An invested total near the limit (a file written elsewhere) stops there.
      {10, std::numeric_limits<std::int32_t>::max() - 1, 5010, std::numeric_limits<std::int32_t>::max(), "5010",
       "$ 50.1"},
  };
  // Key preview is turned off and the warning panel shown before each case, so the command's
  // turning them back is seen; the stop count is read first because the platform keeps counting
  // across cases.
  for (const auto& c : cases) {
    m.currentPlayer.credits = c.credits;
    m.currentPlayer.totalInvested = c.invested;
    m.form.keyPreview = false;
    m.form.SSPanel1Visible = true;
    const int stopsBefore = platform.stopWaveCount;
    OnMainCommand(m, MainCommand::mnuquickcredit);
    EXPECT_EQ(m.currentPlayer.credits, c.creditsAfter) << c.credits;
    EXPECT_EQ(m.currentPlayer.totalInvested, c.investedAfter) << c.credits;
    EXPECT_EQ(m.form.PANELBANK.caption, c.coins);
    EXPECT_EQ(m.form.Lblcredit.caption, c.dollars);
    EXPECT_TRUE(m.form.keyPreview);
    EXPECT_FALSE(m.form.SSPanel1Visible);
    EXPECT_EQ(platform.stopWaveCount, stopsBefore + 1) << "the sound stops first";
  }
  EXPECT_TRUE(platform.messages.empty());
}

// Any credit above 45000 is refused with one information box, and nothing the command would set is
// touched, not the caption nor key preview nor the panel.
TEST_F(QuickCreditTest, PastTheLimitTheMessageShowsAndTheCreditStays) {
  for (std::int32_t credits : {45001, 50000, std::numeric_limits<std::int32_t>::max()}) {
    platform.messages.clear();
    m.currentPlayer.credits = credits;
    m.currentPlayer.totalInvested = 777;
    m.form.keyPreview = false;
    m.form.SSPanel1Visible = true;
    m.form.PANELBANK.caption = "unchanged";
    OnMainCommand(m, MainCommand::mnuquickcredit);
    ASSERT_EQ(platform.messages.size(), 1u) << credits;
    EXPECT_EQ(platform.messages[0].title, "SLOT_ZIBOR");
    EXPECT_EQ(platform.messages[0].text, kLimitText);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(m.currentPlayer.credits, credits);
    EXPECT_EQ(m.currentPlayer.totalInvested, 777);
    EXPECT_EQ(m.form.PANELBANK.caption, "unchanged");
    EXPECT_FALSE(m.form.keyPreview);
    EXPECT_TRUE(m.form.SSPanel1Visible);
  }
}

// With free spins awarded the command returns before even stopping the sound.
TEST_F(QuickCreditTest, DoesNothingWhileFreeSpinsExist) {
  m.state.freeSpinsAwarded = 16;
  m.currentPlayer.credits = 100;
  OnMainCommand(m, MainCommand::mnuquickcredit);
  EXPECT_EQ(m.currentPlayer.credits, 100);
  EXPECT_EQ(platform.stopWaveCount, 0) << "not even the sound stops";
  EXPECT_TRUE(platform.messages.empty());
}

class ZeroCreditTest : public GameMachineTest {};

// The credit thrown away comes off the invested total: 5000 - 1234 = 3766, 0 - 1234 = -1234, and a
// debt of 50 adds 50 to 100 giving 150; it works during free spins and an open gamble too.
TEST_F(ZeroCreditTest, ThrowsTheCreditAwayAtAnyTime) {
  const struct {
    std::int16_t freeSpins;
    bool gamble;
    std::int32_t credits, invested, investedAfter;
  } cases[] = {
      {0, false, 1234, 5000, 3766},
      {16, false, 1234, 0, -1234},
      {0, true, 0, 20, 20},
      {0, false, -50, 100, 150},
      // Far outside the game's own values: kept at the 32-bit limit.
      {0, false, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
       std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) {
    m.state.freeSpinsAwarded = c.freeSpins;
    m.form.pandoubleVisible = c.gamble;
    m.currentPlayer.credits = c.credits;
    m.currentPlayer.totalInvested = c.invested;
    const int stopsBefore = platform.stopWaveCount;
    OnMainCommand(m, MainCommand::mnuzerocredit);
    EXPECT_EQ(m.currentPlayer.credits, 0);
    EXPECT_EQ(m.currentPlayer.totalInvested, c.investedAfter) << c.credits;
    EXPECT_EQ(m.form.PANELBANK.caption, "0");
    EXPECT_EQ(m.form.Lblcredit.caption, "$ 0");
    EXPECT_EQ(platform.stopWaveCount, stopsBefore + 1);
  }
}

class OptionsCommandTest : public GameMachineTest {};

// Each refused case leaves the options window hidden, the main window and DOUBLE UP enabled and
// the sound playing, and, after all three, the save directory still empty.
TEST_F(OptionsCommandTest, RefusedDuringFreeSpinsAndAnOpenGamble) {
  for (const auto& [freeSpins, gamble] : {std::pair<std::int16_t, bool>{16, false}, {0, true}, {1, true}}) {
    m.state.freeSpinsAwarded = freeSpins;
    m.form.pandoubleVisible = gamble;
    m.form.doublebutton.enabled = true;
    OnMainCommand(m, MainCommand::mnuplayer);
    EXPECT_FALSE(m.frmziboroptions.window.visible);
    EXPECT_TRUE(m.form.window.enabled);
    EXPECT_TRUE(m.form.doublebutton.enabled);
    EXPECT_EQ(platform.stopWaveCount, 0);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no slot file is touched";
}

// Opening the options disables DOUBLE UP and the main window so no gamble can start behind it; an
// empty slot shows "No User Yet  " and its file has size 0.
TEST_F(OptionsCommandTest, WithdrawsTheGambleOfferAndOpensTheWindowAtTheCorner) {
  m.form.doublebutton.enabled = true;
  OnMainCommand(m, MainCommand::mnuplayer);
  EXPECT_FALSE(m.form.doublebutton.enabled);
  EXPECT_FALSE(m.form.window.enabled);
  EXPECT_TRUE(m.frmziboroptions.window.visible);
  EXPECT_EQ(m.frmziboroptions.window.left, 0);
  EXPECT_EQ(m.frmziboroptions.window.top, 0);
  EXPECT_EQ(m.frmziboroptions.window.caption, "Zibor Options");
  // The window's activation ran: it shows the slots it has just read.
  EXPECT_EQ(m.frmziboroptions.machine[6].caption, "No User Yet  ");
  EXPECT_EQ(SlotSize(6), 0u);
}

}  // namespace
}  // namespace zibor
