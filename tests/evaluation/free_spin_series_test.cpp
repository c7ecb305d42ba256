// Whole free-spin series through the real handlers on virtual time: the spin
// that awards it, the automatic spins on Timerrespin, the labels after each
// count, the money, and Take Win.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/commands.h"
#include "machine/money.h"
#include "tests/support/machine_fixture.h"

namespace zibor {
namespace {

using Stops = std::array<int, 5>;

// Outcomes at 1 coin on 20 lines (a total bet of 20), none with a WILD or a line win.
constexpr Stops kThreeScatters{1, 3, 1, 1, 9};  // pays 5 x 20 = 100 and awards 16 spins
constexpr Stops kTwoScatters{1, 3, 1, 1, 1};    // pays 2 x 20 = 40
constexpr Stops kNothing{2, 3, 2, 1, 1};

std::string Remaining(int n) { return "     Freespins Remaining  " + std::to_string(n); }
const std::string kCompleted = "Freespins Completed          ";

struct SeriesCase {
  const char* name;
  std::vector<Stops> spins;  // the awarding spin first
  std::vector<int> remaining;  // after each count; 0 shows the completion text
  std::int32_t seriesTotal;
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

std::vector<Stops> Spins(int count, std::initializer_list<std::pair<int, Stops>> special) {
  std::vector<Stops> spins(static_cast<std::size_t>(count), kNothing);
  for (const auto& [counted, stops] : special) spins[static_cast<std::size_t>(counted - 1)] = stops;
  return spins;
}

std::vector<int> Countdown(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> left;
  for (const auto& [from, to] : ranges)
    for (int n = from; n >= to; --n) left.push_back(n);
  return left;
}

class FreeSpinSeries : public testing::MachineTest, public ::testing::WithParamInterface<SeriesCase> {
 protected:
  void SetUp() override {
    PlayerRecord& p = m.currentPlayer;
    p.credits = 1000;
    // A return far below the guard's percentage, so no outcome is voided.
    p.totalWagered = 1'000'000;
    p.totalWon = 0;
    p.gamesPlayed = 100;
    p.reelSpeed = 1;
    p.winCounterMode = 1;
    m.state.linesPlayed = 20;
    ShowCredit(m);
    credits.push_back(m.form.PANELBANK.caption);
    platform.recordEvents = false;
    // What the window shows: every change of the spins-left label with the win label beside it.
    platform.onRedraw = [this] {
      if (m.form.spinsleft.visible && (labels.empty() || labels.back().first != m.form.spinsleft.caption))
        labels.push_back({m.form.spinsleft.caption, m.form.LABWIN.caption});
      if (credits.empty() || credits.back() != m.form.PANELBANK.caption) credits.push_back(m.form.PANELBANK.caption);
      if (m.state.freeSpinsAwarded > 0) {
        keyPreviewSeenOn = keyPreviewSeenOn || m.form.keyPreview;
        // Bet, line, coin and gamble buttons stay out of reach; the bet buttons stay enabled for Timerrespin.
        buttonSeenDuringSeries = buttonSeenDuringSeries || m.form.play[1].visible || m.form.payline[5].visible ||
                                 m.form.COINSIN.visible || m.form.doublebutton.visible || m.form.doublebutton.enabled;
      }
    };
  }

  // Plays on until Take Win shows, or gives up after `limitMs` of virtual time.
  void RunUntilTakeWin(std::int64_t limitMs) {
    const std::int64_t end = platform.Now() + limitMs;
    while (!m.form.takewin.visible && platform.Now() < end) platform.RunFor(250);
  }

  std::vector<std::pair<std::string, std::string>> labels;
  std::vector<std::string> credits;
  bool keyPreviewSeenOn = false;
  bool buttonSeenDuringSeries = false;
};

TEST_P(FreeSpinSeries, PlaysItselfToTheEndAndIsCollected) {
  const SeriesCase& c = GetParam();
  for (const Stops& s : c.spins) platform.ScriptStops({s[0], s[1], s[2], s[3], s[4]});

  const std::int64_t startMs = platform.Now();
  OnMainCommand(m, MainCommand::Play1);
  ASSERT_EQ(m.state.freeSpinsAwarded, 16) << "the first spin awards the series";
  RunUntilTakeWin(c.spins.size() * 10'000);

  // Every scripted spin was played, one per count, and no more.
  EXPECT_EQ(platform.ScriptedRandomLeft(), 0u);
  EXPECT_EQ(m.state.freeSpinsPlayed, static_cast<std::int16_t>(c.spins.size()));
  EXPECT_EQ(m.state.freeSpinsAwarded, static_cast<std::int16_t>(c.spins.size()));

  // The labels after each count: the spins left with the series total so far.
  std::vector<std::pair<std::string, std::string>> expected;
  std::int32_t total = 0;
  for (std::size_t i = 0; i < c.remaining.size(); ++i) {
    total += c.spins[i] == kThreeScatters ? 100 : c.spins[i] == kTwoScatters ? 40 : 0;
    expected.push_back({c.remaining[i] == 0 ? kCompleted : Remaining(c.remaining[i]), std::to_string(total)});
  }
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(m.state.freeSpinsWin, c.seriesTotal);
  EXPECT_EQ(m.form.LABWIN.caption, std::to_string(c.seriesTotal));
  EXPECT_TRUE(m.form.takewin.visible && m.form.takewin.enabled);
  EXPECT_FALSE(m.Timerrespin.Enabled());
  EXPECT_FALSE(keyPreviewSeenOn);
  EXPECT_FALSE(buttonSeenDuringSeries);
  // Each automatic spin waits its two seconds on Timerrespin.
  EXPECT_GE(platform.Now() - startMs, static_cast<std::int64_t>(c.spins.size() - 1) * 2000);

  // The whole series cost one stake and counts as one game; its wins are in totalWon.
  EXPECT_EQ(m.currentPlayer.credits, 980);
  EXPECT_EQ(credits, (std::vector<std::string>{"1000", "980"})) << "the credit display holds still during the series";
  EXPECT_EQ(m.currentPlayer.gamesPlayed, 101);
  EXPECT_EQ(m.currentPlayer.totalWagered, 1'000'020);
  EXPECT_EQ(m.currentPlayer.totalWon, c.seriesTotal);

  // Nothing more happens until the player collects.
  platform.RunFor(20'000);
  EXPECT_EQ(m.state.freeSpinsPlayed, static_cast<std::int16_t>(c.spins.size()));

  OnMainCommand(m, MainCommand::takewin);
  EXPECT_EQ(m.currentPlayer.credits, 980 + c.seriesTotal);
  EXPECT_EQ(m.form.PANELBANK.caption, std::to_string(980 + c.seriesTotal));
  EXPECT_EQ(m.state.freeSpinsAwarded, 0);
  EXPECT_TRUE(m.form.play[1].visible && m.form.play[1].enabled);
  EXPECT_EQ(m.form.focus, FocusTarget::Play1);
  EXPECT_EQ(m.currentPlayer.winCounterMode, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeSpinSeries,
    ::testing::Values(
        // A total bet of 20 and wins of 100 (the award's SCATTER pay), 0, 40, then nothing.
        SeriesCase{"SixteenWinning100Then0Then40",
                   Spins(16, {{1, kThreeScatters}, {3, kTwoScatters}}),
                   Countdown({{15, 0}}), 140},
        // Three SCATTERs again on the fifth counted spin: 32 - 5 = 27 left, the end after the 32nd.
        SeriesCase{"RetriggeredOnTheFifthCountedSpin",
                   Spins(32, {{1, kThreeScatters}, {5, kThreeScatters}, {20, kTwoScatters}}),
                   Countdown({{15, 12}, {27, 0}}), 240}),
    [](const ::testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zibor
