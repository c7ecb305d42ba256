/*
 * Drives the options window through the same command handlers the game uses, and checks what each
 * button does to the current player record and to the window's captions. Each test opens the
 * window with the main menu's player command, and the close box or the OK button ends an opening.
 * A ChosenIndex of 5 for the speed group, or 3 for the screen group, means that no button is
 * chosen.
 */
#include "players/preferences.h"

#include <gtest/gtest.h>

#include "game/commands.h"
#include "machine/option_group.h"
#include "players/options_commands.h"
#include "tests/support/game_machine.h"

namespace zibor {
namespace {

using testing::GameMachineTest;

class PreferencesTest : public GameMachineTest {
 protected:
  // A reference into the machine's own form, so the checks read the same window that the handlers
  // change.
  OptionsForm& f = m.frmziboroptions;
  void Open() { OnMainCommand(m, MainCommand::mnuplayer); }
};

TEST_F(PreferencesTest, SpeedButtonsSetTheSpeedAndShowTheirPosition) {
  Open();
  const struct {
    int button;
    std::int16_t speed;
    const char* label;
  } cases[] = {{0, 1, "Current Speed =   1"}, {1, 2, "Current Speed =   2"}, {2, 4, "Current Speed =   3"},
               {3, 8, "Current Speed =   4"}, {4, 10, "Current Speed =   5"}, {2, 4, "Current Speed =   3"}};
  for (const auto& c : cases) {
    OnOptionsCommand(m, OptionsCommand::setspeed, c.button);
    EXPECT_EQ(m.currentPlayer.reelSpeed, c.speed) << c.button;
    EXPECT_EQ(f.speedlab.caption, c.label);
    EXPECT_EQ(ChosenIndex(f.setspeed), static_cast<std::size_t>(c.button));
  }
}

TEST_F(PreferencesTest, ActivationSelectsTheSpeedButtonOfTheFiveValuesOnly) {
  const struct {
    std::int16_t speed;
    std::size_t chosen;  // 5: none
    const char* label;
  } cases[] = {{1, 0, "Current Speed =   1"}, {2, 1, "Current Speed =   2"}, {4, 2, "Current Speed =   3"},
               {8, 3, "Current Speed =   4"}, {10, 4, "Current Speed =   5"}, {3, 5, ""},
               {0, 5, ""},                     {-4, 5, ""},                    {11, 5, ""}};
  for (const auto& c : cases) {
    // The seventh field is the reel speed, and the whole record is replaced before each opening.
    m.currentPlayer = PlayerRecord{"Sam", 1, 0, 0, 1, 0, c.speed, 1};
    Open();
    EXPECT_EQ(ChosenIndex(f.setspeed), c.chosen) << c.speed;
    EXPECT_EQ(f.speedlab.caption, c.label) << c.speed;
    EXPECT_EQ(m.currentPlayer.reelSpeed, c.speed) << "selecting a button keeps the value it stands for";
    // Closed each round, so the next Open is a fresh activation.
    OnOptionsCommand(m, OptionsCommand::CloseBox);
  }
}

TEST_F(PreferencesTest, ANewPlayerKeepsThePreviousSpeedLabelAndLeavesWithSpeedOne) {
  m.currentPlayer.reelSpeed = 8;
  Open();
  OnOptionsCommand(m, OptionsCommand::btnokplayer);
  // The empty record has speed 0, which matches no button, so the label still shows what the
  // earlier opening left.
  m.currentPlayer = PlayerRecord{};
  Open();
  EXPECT_EQ(f.speedlab.caption, "Current Speed =   4") << "the hidden window kept its label";
  OnOptionsCommand(m, OptionsCommand::btnokplayer);
  // Leaving with speed 0 stores speed 1.
  EXPECT_EQ(m.currentPlayer.reelSpeed, 1);

  m.currentPlayer.reelSpeed = 0;
  Open();
  OnOptionsCommand(m, OptionsCommand::CloseBox);
  EXPECT_EQ(m.currentPlayer.reelSpeed, 1) << "the close box does the same";
}

TEST_F(PreferencesTest, OnlyTheChosenWinCounterButtonCarriesACaption) {
  m.currentPlayer.winCounterMode = 0;
  Open();
  EXPECT_EQ(f.wincounter[2].caption, "Wincounter OFF");
  EXPECT_EQ(f.wincounter[1].caption, "");
  // Button 1 turns the counter on as mode 1 and button 2 turns it off as mode 0; the caption moves
  // to the chosen button.
  OnOptionsCommand(m, OptionsCommand::wincounter, 1);
  EXPECT_EQ(m.currentPlayer.winCounterMode, 1);
  EXPECT_EQ(f.wincounter[1].caption, "Wincounter ON");
  EXPECT_EQ(f.wincounter[2].caption, "");
  OnOptionsCommand(m, OptionsCommand::wincounter, 2);
  EXPECT_EQ(m.currentPlayer.winCounterMode, 0);
  EXPECT_EQ(f.wincounter[2].caption, "Wincounter OFF");
  EXPECT_EQ(f.wincounter[1].caption, "");
}

TEST_F(PreferencesTest, ScreenSizeButtonsSwitchTheDisplayAndPlaceTheMainWindow) {
  Open();
  const struct {
    int button;
    unsigned width, height;
  } cases[] = {{2, 640, 480}, {1, 800, 600}, {1, 800, 600}};
  for (const auto& c : cases) {
    m.form.window.left = 300;
    m.form.window.top = 200;
    const std::size_t before = platform.displayChanges.size();
    OnOptionsCommand(m, OptionsCommand::SSOption, c.button);
    ASSERT_EQ(platform.displayChanges.size(), before + 1);
    EXPECT_EQ(platform.displayChanges.back().dmPelsWidth, c.width);
    EXPECT_EQ(platform.displayChanges.back().dmPelsHeight, c.height);
    // Whatever the screen, the main window gets the same size and moves to the top-left corner.
    EXPECT_EQ(m.form.window.width, 9765);
    EXPECT_EQ(m.form.window.height, 7365);
    EXPECT_EQ(m.form.window.left, 0);
    EXPECT_EQ(m.form.window.top, 0);
    EXPECT_EQ(ChosenIndex(f.SSOption), static_cast<std::size_t>(c.button));
  }
  EXPECT_EQ(f.SSOption[1].caption, "800 X 600 Small");
  EXPECT_EQ(f.SSOption[2].caption, "640 X 480  Large");
}

TEST_F(PreferencesTest, AScreenTheDisplayCannotTakeStillPlacesTheWindow) {
  // With no display modes the switch cannot happen, yet the window is still sized and placed.
  platform.displayModes.clear();
  Open();
  m.form.window.left = 300;
  OnOptionsCommand(m, OptionsCommand::SSOption, 2);
  EXPECT_EQ(m.form.window.left, 0);
  EXPECT_EQ(m.form.window.width, 9765);
  EXPECT_TRUE(platform.messages.size() <= 1) << "nothing is reported beyond the activation's own message";
}

TEST_F(PreferencesTest, TheScreenSizeIsNotStoredAndNoButtonIsChosenAtTheNextOpening) {
  Open();
  OnOptionsCommand(m, OptionsCommand::SSOption, 2);
  OnOptionsCommand(m, OptionsCommand::CloseBox);
  Open();
  // The earlier choice of button 2 is not kept, so no screen button is chosen at the next opening.
  EXPECT_EQ(ChosenIndex(f.SSOption), 3u);
}

}  // namespace
}  // namespace zibor
