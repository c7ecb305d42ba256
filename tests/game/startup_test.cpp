/*
 * Drives LoadMainWindow and ExitGame against a VirtualPlatform that records display changes,
 * waves, messages and events, with a temporary folder for the slot file. Start-up refuses a
 * desktop that is not at 96 DPI before touching the display, sound or files. Otherwise it switches
 * to 800x600, shows the window, plays a chime and loads the player from zibor1.dat. Exit writes
 * the player back and restores the display even when the write fails.
 */
#include "game/startup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/exit.h"
#include "machine/machine.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace zibor {
namespace {

using zibor::testing::BobRecord;
using zibor::testing::ReadBytes;
using zibor::testing::TempDir;
using zibor::testing::WriteBytes;

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    // The two offered modes differ only in size, and start-up must pick the 800x600 one.
    platform.displayModes = {{124, 0, 0, 24, 1024, 768, 0, 60}, {124, 0, 0, 24, 800, 600, 0, 60}};
    // Each of the nineteen resources is eight bytes all equal to its id, so a loaded sound's first
    // byte tells which resource it came from.
    for (int id = 101; id <= 119; ++id)
      platform.resources.push_back({"RESOURCE_ID_" + std::to_string(id), std::vector<std::uint8_t>(8, static_cast<std::uint8_t>(id))});
  }
  // Gives the position of the first recorded event equal to event, or -1 when there is none, so
  // the test can compare the order of start-up steps.
  std::ptrdiff_t IndexOf(const std::string& event) const {
    const auto it = std::find(platform.events.begin(), platform.events.end(), event);
    return it == platform.events.end() ? -1 : it - platform.events.begin();
  }
  TempDir dir;
  VirtualPlatform platform;
};

// 97 is in the list, so only exactly 96 passes. Each DPI gets its own platform and Machine, so
// message and quit counts start from zero.
TEST_F(StartupTest, ADesktopOtherThan96DpiIsRefusedAndNothingIsTouched) {
  for (int dpi : {120, 72, 144, 97}) {
    VirtualPlatform p;
    p.dpi = dpi;
    Machine m(p, dir.path());
    EXPECT_FALSE(LoadMainWindow(m)) << dpi;
    EXPECT_EQ(m.measuredDpi, dpi);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "               LARGE FONTS BEING USED !!!");
    EXPECT_EQ(p.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(p.messages[0].text,
              "You are still using Large Fonts!!,This Game Will Not Run Correctly.\r"
              "There is no facility in this software to change them.\r"
              "To Change Manually :-\rRight Click On DeskTop\rSelect Properties\rSelect Settings\r"
              "Click Advanced Button\rSelect SMALL Fonts (or 96 DPI)\rA Re-Boot Is Then Required\r\r"
              "To Change Back After Do The Reverse :-\r");
    EXPECT_EQ(p.quitCount, 1);
    EXPECT_TRUE(p.displayChanges.empty());
    EXPECT_TRUE(p.waves.empty());
    EXPECT_FALSE(m.form.window.visible);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no slot file is created";
}

TEST_F(StartupTest, FirstStartCreatesAnEmptySlotAndRunsTheStepsInOrder) {
  Machine m(platform, dir.path());
  ASSERT_TRUE(LoadMainWindow(m));

  EXPECT_EQ(platform.displayChanges.size(), 1u);
  EXPECT_EQ(platform.displayChanges[0].dmPelsWidth, 800u);
  EXPECT_EQ(platform.displayChanges[0].dmPelsHeight, 600u);
  // The display switches before the window shows; the start-up sound comes last.
  const auto display = IndexOf("display 800x600"), shown = IndexOf("redraw"), sound = IndexOf("play");
  ASSERT_GE(display, 0);
  EXPECT_LT(display, shown);
  EXPECT_LT(shown, sound);

  // With no zibor1.dat present, start-up creates the file with zero bytes instead of writing a
  // default record.
  EXPECT_TRUE(std::filesystem::exists(dir / "zibor1.dat"));
  EXPECT_EQ(std::filesystem::file_size(dir / "zibor1.dat"), 0u);
  EXPECT_EQ(m.currentSlotFile, "zibor1.dat");
  // The caption is a fixed prefix followed by the player name, so an empty name leaves only the
  // trailing blanks.
  EXPECT_EQ(m.form.window.caption, "Current Player       ");
  EXPECT_EQ(m.form.PANELBANK.caption, "0");
  EXPECT_EQ(m.form.Lblcredit.caption, "$ 0");
  EXPECT_EQ(m.currentPlayer.reelSpeed, 1);
  EXPECT_EQ(m.currentPlayer.winCounterMode, 0);
  EXPECT_TRUE(m.form.window.visible);
  EXPECT_EQ(m.form.window.left, 0);
  EXPECT_EQ(m.form.window.top, 0);
  EXPECT_EQ(m.form.focus, FocusTarget::Play1);
  ASSERT_EQ(platform.waves.size(), 1u);
  EXPECT_EQ(platform.waves[0].wave, m.sounds[static_cast<std::size_t>(Sound::sndChimeA)].data());
  EXPECT_FALSE(platform.waves[0].looped);
  EXPECT_EQ(m.sounds[static_cast<std::size_t>(Sound::sndChimeA)][0], 110) << "sounds load in resource order";
}

struct RecordCase {
  const char* name;
  std::int32_t credits;
  std::int16_t reelSpeed;
  const char* caption;
  const char* coins;
  const char* dollars;
  std::int16_t speedAfter;
};

// Each case writes a record through one platform, then starts a new Machine on the same folder, so
// only what reached zibor1.dat is loaded. Reel speeds 0 and -3 are mended to 1 while 10 is kept,
// and -5 coins shows as "$ -0.05".
TEST_F(StartupTest, TheStoredPlayerIsShownAndTheSettingsAreMended) {
  const RecordCase cases[] = {
      {"Ann", 1250, 0, "Current Player       Ann", "1250", "$ 12.5", 1},
      {"bob smith", 1200, 10, "Current Player       bob smith", "1200", "$ 12", 10},
      {"Zed", -5, -3, "Current Player       Zed", "-5", "$ -0.05", 1},
  };
  for (const auto& c : cases) {
    TempDir d;
    {
      VirtualPlatform writer;
      Machine m(writer, d.path());
      m.currentPlayer.playerName = c.name;
      m.currentPlayer.credits = c.credits;
      m.currentPlayer.reelSpeed = c.reelSpeed;
      ASSERT_TRUE(m.slotFiles.Write("zibor1.dat", m.currentPlayer));
    }
    VirtualPlatform p;
    Machine m(p, d.path());
    // These preset values show that start-up sets linesPlayed to 20 but leaves betPerLine at 3.
    m.state.linesPlayed = 5;
    m.state.betPerLine = 3;
    ASSERT_TRUE(LoadMainWindow(m));
    EXPECT_EQ(m.form.window.caption, c.caption);
    EXPECT_EQ(m.form.PANELBANK.caption, c.coins);
    EXPECT_EQ(m.form.Lblcredit.caption, c.dollars);
    EXPECT_EQ(m.currentPlayer.reelSpeed, c.speedAfter);
    EXPECT_EQ(m.state.linesPlayed, 20);
    EXPECT_EQ(m.state.betPerLine, 3) << "start-up leaves the bet per line alone";
  }
}

// With no resources every sound buffer stays empty, so no start-up chime reaches the platform.
TEST_F(StartupTest, MissingSoundsStaySilentAndStartUpGoesOn) {
  platform.resources.clear();
  Machine m(platform, dir.path());
  ASSERT_TRUE(LoadMainWindow(m));
  EXPECT_TRUE(platform.waves.empty());
  EXPECT_TRUE(std::all_of(m.sounds.begin(), m.sounds.end(), [](const auto& s) { return s.empty(); }));
  EXPECT_EQ(m.form.window.caption, "Current Player       ");
}

// Only the first 31 of the 40 bytes written back are compared with BobRecord.
TEST_F(StartupTest, BobIsReadAndWrittenBackWithTheSameLeadingBytes) {
  WriteBytes(dir / "zibor1.dat", BobRecord());
  Machine m(platform, dir.path());
  ASSERT_TRUE(LoadMainWindow(m));
  EXPECT_EQ(m.form.window.caption, "Current Player       Bob");
  EXPECT_EQ(m.currentPlayer.credits, 1940);
  ExitGame(m);
  const auto written = ReadBytes(dir / "zibor1.dat");
  ASSERT_EQ(written.size(), 40u);
  const auto bob = BobRecord();
  EXPECT_TRUE(std::equal(bob.begin(), bob.begin() + 31, written.begin()));
  EXPECT_EQ(platform.quitCount, 1);
  // The display goes back to the player's own mode (0 x 0) after the write.
  ASSERT_EQ(platform.displayChanges.size(), 2u);
  EXPECT_EQ(platform.displayChanges[1].dmPelsWidth, 0u);
  EXPECT_EQ(platform.displayChanges[1].dmPelsHeight, 0u);
}

// A slot inside a folder that does not exist cannot be written, yet ExitGame still quits and
// restores the display, and it creates no folder.
TEST_F(StartupTest, ExitWithAnUnwritableSlotStillRestoresAndEnds) {
  Machine m(platform, dir.path() / "missing-folder");
  ASSERT_TRUE(LoadMainWindow(m));
  ExitGame(m);
  EXPECT_EQ(platform.quitCount, 1);
  EXPECT_EQ(platform.displayChanges.back().dmPelsWidth, 0u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing-folder"));
}

}  // namespace
}  // namespace zibor
