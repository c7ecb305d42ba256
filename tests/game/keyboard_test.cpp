#include "game/keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/commands.h"
#include "game/startup.h"
#include "tests/support/game_machine.h"

namespace zibor {
namespace {

using testing::GameMachineTest;

TEST(BetButtonOf, EachBetHasItsButtonAndNoOtherBetHasOne) {
  const std::pair<std::int16_t, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 4}, {10, 5}, {20, 6},
                                                {0, 0}, {4, 0}, {-1, 0}, {40, 0}};
  for (const auto& [bet, button] : cases) EXPECT_EQ(BetButtonOf(bet), button) << bet;
}

// One key press in one situation of the main window.
struct KeyCase {
  const char* situation;
  std::int32_t credits;
  std::int16_t betPerLine, linesPlayed;
  std::int16_t keyPressCountBefore;
  bool keyPreview;
  bool play5Enabled;
  int key;
  // What follows.
  int keyAfter;
  std::int16_t keyPressCountAfter;
  bool warned;    // sndNoCredit, "Not enough credit !" and COINSIN enabled
  bool pressed;   // a bet button reached its Click
};

class KeyboardTest : public GameMachineTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, KeyPress) {
  const KeyCase& c = GetParam();
  m.currentPlayer.credits = c.credits;
  m.state.betPerLine = c.betPerLine;
  m.state.linesPlayed = c.linesPlayed;
  m.state.keyPressCount = c.keyPressCountBefore;
  m.form.keyPreview = c.keyPreview;
  m.form.play[5].enabled = c.play5Enabled;
  m.form.COINSIN.enabled = false;

  int key = c.key;
  OnMainKeyPress(m, key);

  EXPECT_EQ(key, c.keyAfter);
  EXPECT_EQ(m.state.keyPressCount, c.keyPressCountAfter);
  EXPECT_EQ(m.form.SSPanel1Visible, c.warned);
  // A spin ends by enabling the buttons again, COINSIN among them.
  EXPECT_EQ(m.form.COINSIN.enabled, c.warned || c.pressed);
  const auto sounds = SoundsPlayed();
  if (c.warned) {
    EXPECT_EQ(sounds, std::vector<Sound>{Sound::sndNoCredit});
  } else {
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::sndNoCredit), 0);
    // Only a spin makes a sound: its reels land.
    if (!c.pressed) {
      EXPECT_TRUE(sounds.empty());
    }
  }
  // A Click of a bet button runs through the main window's command handler,
  // which repaints when it ends; nothing else here repaints.
  EXPECT_EQ(platform.redrawCount > 0, c.pressed);
  if (c.pressed) {
    // The space bar ran the whole spin at the current bet: booked once, and the
    // credit is what was left after the bet plus the win.
    EXPECT_EQ(m.currentPlayer.gamesPlayed, 1);
    EXPECT_EQ(m.currentPlayer.totalWagered, std::int32_t{c.betPerLine} * c.linesPlayed);
    EXPECT_EQ(m.currentPlayer.credits, c.credits - std::int32_t{c.betPerLine} * c.linesPlayed + m.state.spinWin);
  } else {
    EXPECT_EQ(m.currentPlayer.gamesPlayed, 0);
    EXPECT_EQ(m.currentPlayer.credits, c.credits) << "the key itself moves no coin";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Situations, KeyboardTest,
    ::testing::Values(
        KeyCase{"ShortCreditAnyKey", 150, 10, 20, 0, true, true, 'a', 'a', 0, true, false},
        KeyCase{"ShortCreditSpace", 199, 10, 20, 0, true, true, ' ', ' ', 0, true, false},
        KeyCase{"ShortCreditLeavesTheCountAlone", 150, 10, 20, 1, true, true, ' ', ' ', 1, true, false},
        KeyCase{"SecondPressDuringASpin", 1000, 10, 20, 1, true, true, ' ', ' ', 2, false, false},
        KeyCase{"NoBetYet", 0, 0, 20, 0, true, true, ' ', ' ', 0, false, false},
        KeyCase{"OtherCharacterBecomesASpace", 1000, 10, 20, 0, true, true, 'x', ' ', 0, false, false},
        KeyCase{"EnterBecomesASpace", 1000, 10, 20, 0, true, true, 13, ' ', 0, false, false},
        KeyCase{"KeyPreviewOff", 150, 10, 20, 0, false, true, ' ', ' ', 0, false, false},
        KeyCase{"BetTenOnTwentyLinesPressesPlay5", 200, 10, 20, 0, true, true, ' ', ' ', 0, false, true},
        KeyCase{"DisabledButtonDoesNothing", 1000, 10, 20, 0, true, false, ' ', ' ', 0, false, false}),
    [](const auto& info) { return std::string(info.param.situation); });

// A desktop whose event loop, at each yield, finds the space bar pressed again:
// the key held down while a spin runs.
class KeyHeldPlatform : public VirtualPlatform {
 public:
  std::function<void()> duringYield;
  void Yield() override {
    if (duringYield && !inside_) {
      inside_ = true;
      duringYield();
      inside_ = false;
    }
    VirtualPlatform::Yield();
  }

 private:
  bool inside_ = false;
};

class SpaceBarTest : public ::testing::Test {
 protected:
  SpaceBarTest() {
    for (int id = 101; id <= 119; ++id)
      platform.resources.push_back({"RESOURCE_ID_" + std::to_string(id), std::vector<std::uint8_t>(4, 1)});
    platform.displayModes = {{124, 0, 0, 24, 800, 600, 0, 60}};
  }
  void Space() {
    int key = ' ';
    OnMainKeyPress(m, key);
  }
  testing::TempDir dir;
  KeyHeldPlatform platform;
  Machine m{platform, dir.path()};
};

TEST_F(SpaceBarTest, NothingBeforeTheFirstBetThenItRepeatsTheBet) {
  ASSERT_TRUE(LoadMainWindow(m));
  OnMainCommand(m, MainCommand::mnuquickcredit);
  Space();
  EXPECT_EQ(m.currentPlayer.gamesPlayed, 0) << "no bet button has been pressed since start-up";
  EXPECT_EQ(m.currentPlayer.credits, 5000);

  OnMainCommand(m, MainCommand::Play2);
  ASSERT_EQ(m.currentPlayer.gamesPlayed, 1);
  Space();
  EXPECT_EQ(m.currentPlayer.gamesPlayed, 2);
  EXPECT_EQ(m.currentPlayer.totalWagered, 80) << "two spins at 2 coins on 20 lines";
  EXPECT_EQ(m.state.keyPressCount, 0);
}

TEST_F(SpaceBarTest, HoldingTheSpaceBarDuringASpinStartsNoSecondOne) {
  ASSERT_TRUE(LoadMainWindow(m));
  m.currentPlayer.credits = 10000;
  m.state.betPerLine = 10;
  int pressesDuringSpin = 0;
  platform.duringYield = [&] {
    ++pressesDuringSpin;
    Space();
  };
  Space();
  platform.duringYield = nullptr;
  EXPECT_GT(pressesDuringSpin, 0) << "the spin yields, so the held key is seen";
  EXPECT_EQ(m.currentPlayer.gamesPlayed, 1);
  EXPECT_EQ(m.currentPlayer.totalWagered, 200);
  EXPECT_EQ(m.state.keyPressCount, 0);
  EXPECT_TRUE(m.form.play[5].enabled);

  // The next press after the spin has been evaluated starts one.
  Space();
  EXPECT_EQ(m.currentPlayer.gamesPlayed, 2);
}

}  // namespace
}  // namespace zibor
