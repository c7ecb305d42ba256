/*
 * Tests a radio-style group of OptionControl buttons. Select, used from code, marks one button
 * chosen, clears the others, and runs the click only when the choice changes. ClickOption, a
 * player's click, runs it every time. ChosenIndex gives the chosen button, or the group size when
 * none is chosen.
 */
#include "machine/option_group.h"

#include <gtest/gtest.h>

namespace zibor {
namespace {

TEST(OptionGroup, SelectingFromCodeRunsTheClickOnlyForANewChoice) {
  std::array<OptionControl, 4> group{};
  int clicks = 0;
  Select(group, 2, [&] { ++clicks; });
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ChosenIndex(group), 2u);
  Select(group, 2, [&] { ++clicks; });
  EXPECT_EQ(clicks, 1) << "the button was chosen already";
  Select(group, 3, [&] { ++clicks; });
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(group[2].value) << "the choice left the other button";
  EXPECT_EQ(ChosenIndex(group), 3u);
}

TEST(OptionGroup, TheClickSeesTheNewChoice) {
  std::array<OptionControl, 3> group{};
  std::size_t seen = 99;
  // seen starts at 99, so a click that never ran fails. A click run before the choice was stored
  // would read 3, the size that means none.
  Select(group, 1, [&] { seen = ChosenIndex(group); });
  EXPECT_EQ(seen, 1u);
}

TEST(OptionGroup, APlayersClickAlwaysRunsTheClick) {
  std::array<OptionControl, 3> group{};
  int clicks = 0;
  ClickOption(group, 1, [&] { ++clicks; });
  ClickOption(group, 1, [&] { ++clicks; });
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ChosenIndex(group), 1u);
}

TEST(OptionGroup, AnIndexOutsideTheGroupChangesNothing) {
  std::array<OptionControl, 3> group{};
  group[1].value = true;
  int clicks = 0;
  Select(group, 3, [&] { ++clicks; });
  ClickOption(group, 7, [&] { ++clicks; });
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ChosenIndex(group), 1u);
  EXPECT_EQ(ChosenIndex(std::array<OptionControl, 2>{}), 2u) << "none chosen";
}

}  // namespace
}  // namespace zibor
