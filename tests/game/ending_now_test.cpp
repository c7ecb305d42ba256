// Endings that cannot wait for the running handlers (the display lost inside a
// message box, where the program ends from Xlib or from exit()) complete the
// spin in play themselves before they write; and a save that fails at any
// ending is told on the screen and on the standard error.

#include <filesystem>

#include "game/ending.h"
#include "tests/game/ending_fixture.h"

namespace zibor {
namespace {

using testing::EndingTest;
using testing::kNothing;
using testing::kThreeScatters;
using testing::kTwoScatters;
using testing::Ledger;
using testing::Stops;

struct EndNowCase {
  const char* name;
  Stops stops;
  int yieldAfterBooking;        // the ending comes in this yield of the spin after its booking
  std::int32_t creditsAfter;    // in the saved record
  std::int32_t gamesAfter;      // counted games in the saved record
};

void PrintTo(const EndNowCase& c, std::ostream* os) { *os << c.name; }

class EndingNow : public EndingTest, public ::testing::WithParamInterface<EndNowCase> {};

TEST_P(EndingNow, SettlesTheBookedSpinBeforeItWrites) {
  const EndNowCase& c = GetParam();
  const PlayerRecord before = m.currentPlayer;
  Script(c.stops);
  // A series the spin awards plays out over scripted spins: the fifth pays 40.
  if (c.stops == kThreeScatters)
    for (int spin = 2; spin <= 16; ++spin) Script(spin == 5 ? kTwoScatters : kNothing);

  int yields = 0;
  std::optional<PlayerRecord> written;
  bool unsettledWhenAsked = false;
  platform.when = [&] { return m.spinUnsettled && ++yields == c.yieldAfterBooking; };
  platform.atYield = [&] {
    unsettledWhenAsked = m.spinUnsettled;
    EndGameNow(m);
    // On the desktop the program is gone here; the record is what it left.
    written = Saved();
  };
  OnMainCommand(m, MainCommand::Play1);

  ASSERT_TRUE(platform.fired) << "the spin never yielded that often while unsettled";
  ASSERT_TRUE(unsettledWhenAsked);
  ASSERT_TRUE(written) << "nothing was written";
  EXPECT_GE(platform.quitCount, 1);
  EXPECT_EQ(Ledger(*written), Ledger(before));
  EXPECT_EQ(written->credits, c.creditsAfter);
  EXPECT_EQ(written->gamesPlayed, c.gamesAfter);
  EXPECT_EQ(written->totalWagered, before.totalWagered + 20);
}

// 1000 to start at a total bet of 20: two SCATTERs pay 40; three pay 100 and
// award a series that pays 40 more for the one stake.
INSTANTIATE_TEST_SUITE_P(
    Yields, EndingNow,
    ::testing::Values(EndNowCase{"BeforeTheReels", kTwoScatters, 1, 1020, 101},
                      EndNowCase{"AtTheRollUp", kTwoScatters, 2, 1020, 101},
                      EndNowCase{"BeforeTheReelsOfAnAward", kThreeScatters, 1, 1120, 101},
                      EndNowCase{"AtTheAward", kThreeScatters, 2, 1120, 101},
                      EndNowCase{"NothingWon", kNothing, 1, 980, 101}),
    [](const ::testing::TestParamInfo<EndNowCase>& info) { return std::string(info.param.name); });

enum class Way { ExitMenuIdle, CloseBoxInAYield, PlatformAsksMidSpin };

struct FailedSaveCase {
  const char* name;
  Way way;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

class FailedSaveAtEnding : public EndingTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveAtEnding, IsToldOnceOnScreenAndOnTheStandardError) {
  // A folder stands where the slot file should be: every save fails.
  std::filesystem::create_directory(dir / m.currentSlotFile);
  Script(kTwoScatters);
  platform.when = [this] { return m.spinUnsettled; };
  switch (GetParam().way) {
    case Way::ExitMenuIdle: OnMainCommand(m, MainCommand::mnuexit); break;
    case Way::CloseBoxInAYield: platform.atYield = [this] { OnMainCommand(m, MainCommand::CloseRequest); }; break;
    case Way::PlatformAsksMidSpin: platform.atRedraw = [this] { platform.endingRequested = true; }; break;
  }
  if (GetParam().way != Way::ExitMenuIdle) OnMainCommand(m, MainCommand::Play1);

  EXPECT_GE(platform.quitCount, 1);
  ASSERT_EQ(platform.errorLines.size(), 1u) << "one line, from the ending's own save";
  const std::string& line = platform.errorLines[0];
  EXPECT_EQ(line.rfind("zibor: The player could not be saved to " + (dir / m.currentSlotFile).string(), 0), 0u)
      << line;
  EXPECT_NE(line.find("a folder stands under that name"), std::string::npos) << line;
  EXPECT_NE(line.find("The game ends without keeping"), std::string::npos) << line;
  EXPECT_EQ(line.find('\r'), std::string::npos);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  ASSERT_EQ(platform.messages.size(), 1u) << "the spin settled during the ending does not tell a second time";
  EXPECT_NE(platform.messages[0].text.find("The game ends without keeping"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FailedSaveAtEnding,
    ::testing::Values(FailedSaveCase{"ExitMenuIdle", Way::ExitMenuIdle},
                      FailedSaveCase{"CloseBoxInAYield", Way::CloseBoxInAYield},
                      FailedSaveCase{"PlatformAsksMidSpin", Way::PlatformAsksMidSpin}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zibor
