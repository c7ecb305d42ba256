// The main window's one description of its controls: the focus walk, the
// symbols the reels show, and the line a screen reader speaks.

#include "game/main_controls.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "machine/symbol_names.h"
#include "reels/stop_draw.h"
#include "reels/strips.h"
#include "tests/support/machine_fixture.h"

namespace zibor {
namespace {

std::vector<FocusTarget> Walk(MainForm f, bool forward, int steps) {
  std::vector<FocusTarget> seen;
  for (int i = 0; i < steps; ++i) {
    f.focus = NextFocus(f, forward);
    seen.push_back(f.focus);
  }
  return seen;
}

// The cabinet between spins with no win to gamble: the focus on Play1 and DOUBLE UP disabled,
// every other field as a default MainForm leaves it; each walk below starts from this and changes
// only what its situation needs.
MainForm CabinetBetweenSpins() {
  MainForm f;
  f.focus = FocusTarget::Play1;
  f.doublebutton.enabled = false;
  return f;
}

using F = FocusTarget;

// Thirteen Tab presses from Play1 run the bets, then the five paylines, then COINSIN, and wrap
// round to Play1 and Play2; the backward walk, from the same untouched f, wraps the other way to
// COINSIN first.
TEST(FocusWalk, TabGoesThroughTheEnabledButtonsInReadingOrderAndRoundTheEnd) {
  const MainForm f = CabinetBetweenSpins();
  EXPECT_EQ(Walk(f, true, 13),
            (std::vector<F>{F::Play2, F::Play3, F::Play4, F::Play5, F::Play6, F::Payline1, F::Payline2, F::Payline3,
                            F::Payline4, F::Payline5, F::COINSIN, F::Play1, F::Play2}));
  EXPECT_EQ(Walk(f, false, 3), (std::vector<F>{F::COINSIN, F::Payline5, F::Payline4}));
}

TEST(FocusWalk, EachStateOfTheCabinetOffersItsOwnStops) {
  struct Case {
    const char* what;
    void (*set)(MainForm&);
    FocusTarget from;
    std::vector<F> forward;
  };
  // Each case applies its setter to a between-spins form, sets the starting focus and expects the
  // stops of successive forward presses, one press per entry of its list.
  const Case cases[] = {
      {"a win offers DOUBLE UP after the bets",
       [](MainForm& f) { f.doublebutton.enabled = true; }, F::Play5, {F::Play6, F::doublebutton, F::Payline1}},
      {"an open gamble: RED, TAKE WIN, BLACK alone",
       [](MainForm& f) {
         // The cabinet buttons are disabled rather than hidden, and the gamble panel shown, so
         // only its three buttons are left to reach.
         for (auto& b : f.payline) b.enabled = false;
         for (auto& b : f.play) b.enabled = false;
         f.COINSIN.enabled = false;
         f.pandoubleVisible = true;
       },
       F::doublebutton, {F::betred, F::cancelbet, F::betblack, F::betred}},
      {"a finished series: its Take Win alone",
       [](MainForm& f) {
         // Here the buttons are hidden rather than disabled, so being hidden also takes a button
         // out of the walk; with a single stop left, each press lands on it again.
         for (auto& b : f.payline) b.visible = false;
         for (auto& b : f.play) b.visible = false;
         f.COINSIN.visible = false;
         f.doublebutton.visible = false;
         f.takewin.visible = true;
       },
       F::Play2, {F::takewin, F::takewin}},
      {"the gamble's buttons are not reached while its panel is hidden",
       [](MainForm& f) { f.betred.enabled = f.cancelbet.enabled = f.betblack.enabled = true; }, F::Play6,
       {F::Payline1}},
      {"from the options window's name box the walk starts at the first button",
       [](MainForm&) {}, F::OptionsNameBox, {F::Payline1}},
  };
  // A fresh form for each case keeps one case's settings out of the next; the focus is set after
  // the setter so the setter cannot move it.
  for (const Case& c : cases) {
    MainForm f = CabinetBetweenSpins();
    c.set(f);
    f.focus = c.from;
    EXPECT_EQ(Walk(f, true, static_cast<int>(c.forward.size())), c.forward) << c.what;
  }
}

// With every button disabled and DOUBLE UP already off, both directions return the current focus
// rather than some other target.
TEST(FocusWalk, NothingToPressLeavesTheFocusWhereItIs) {
  MainForm f = CabinetBetweenSpins();
  for (auto& b : f.payline) b.enabled = false;
  for (auto& b : f.play) b.enabled = false;
  f.COINSIN.enabled = false;  // mid-spin
  EXPECT_EQ(NextFocus(f, true), F::Play1);
  EXPECT_EQ(NextFocus(f, false), F::Play1);
  EXPECT_EQ(FocusedButton(f), std::nullopt) << "a disabled button takes no Enter";
}

// FindButton must return the address of the table entry itself by both its focus target and its
// command; set sizes equal to the table size show that no caption and no command appears twice.
TEST(CabinetButtons, EachIsNamedOnceAndPressesItsOwnCommand) {
  std::set<std::string_view> names;
  std::set<MainCommand> commands;
  for (const CabinetButton& b : kCabinetButtons) {
    names.insert(b.caption);
    commands.insert(b.command);
    EXPECT_EQ(FindButton(b.focus), &b);
    EXPECT_EQ(FindButton(b.command), &b);
  }
  EXPECT_EQ(names.size(), kCabinetButtons.size());
  EXPECT_EQ(commands.size(), kCabinetButtons.size());
}

// Every reel at every stop is checked, each of rows 0 to 2 against the strip; ASSERT stops at the
// first mismatch so one bad stop does not flood the output.
TEST(ShownSymbols, AReelAtRestShowsTheThreeCellsOfItsStop) {
  MainForm f;
  for (int reel = 1; reel <= kReelCount; ++reel)
    for (std::int16_t stop = 1; stop <= kStopCount; ++stop) {
      f.reelPictureTop[static_cast<std::size_t>(reel)] = ReelTopOf(stop);
      for (int row = 0; row < 3; ++row)
        ASSERT_EQ(ShownSymbol(f, reel, row), StripSymbolAt(reel, stop, row)) << reel << " " << stop << " " << row;
    }
}

// Moving the picture up by 15 less than half a cell still reads stop 5, while 15 more than half
// reads stop 6: the cell more than half in view decides.
TEST(ShownSymbols, MidSpinTheCellMostlyInViewCounts) {
  MainForm f;
  const int top = ReelTopOf(5);
  f.reelPictureTop[2] = top - kCellTwips / 2 + 15;  // not yet half a cell further
  EXPECT_EQ(ShownSymbol(f, 2, 0), StripSymbolAt(2, 5, 0));
  f.reelPictureTop[2] = top - kCellTwips / 2 - 15;  // past half a cell
  EXPECT_EQ(ShownSymbol(f, 2, 0), StripSymbolAt(2, 6, 0));
  // The start-up offset of -45 reads as reel 2's first strip cell, kStrips[1][0], so kStrips
  // counts reels from 0 while ShownSymbol counts them from 1.
  f.reelPictureTop[2] = -45;  // the start-up offset
  EXPECT_EQ(ShownSymbol(f, 2, 0), kStrips[1][0]);
}

TEST(ShownSymbols, NamesSayWhatThePicturesShow) {
  EXPECT_EQ(PictureName(Symbol::PIC1), "Crown");
  EXPECT_EQ(PictureName(Symbol::PIC4), "Cherries");
  EXPECT_EQ(PictureName(Symbol::WILD), "WILD");
  EXPECT_EQ(PictureName(Symbol::SCATTER), "SCATTER");
}

class StatusLines : public testing::MachineTest {};

// The spoken line collapses the padding in the captions to single spaces, as the series and gamble
// cases show, and stays empty while the win count-up timer runs.
TEST_F(StatusLines, TheLineAScreenReaderSpeaksOnceTheGameSettles) {
  struct Case {
    const char* what;
    void (*set)(Machine&);
    std::string line;
  };
  const Case cases[] = {
      {"a win once counted up", [](Machine& m) { m.form.LABWIN.caption = "120"; }, "Win 120"},
      {"no win", [](Machine& m) { m.form.LABWIN.caption = "No Win"; }, "No Win"},
      {"a spin under way", [](Machine& m) { m.form.LABWIN.caption = "Good Luck"; }, "Good Luck"},
      {"a count-up still running: nothing yet",
       [](Machine& m) {
         m.form.LABWIN.caption = "40";
         m.Timerwincounter.SetEnabled(true);
       },
       ""},
      {"a series: spins left and its total",
       [](Machine& m) {
         m.form.spinsleft = {"     Freespins Remaining  12", true};
         m.form.LABWIN.caption = "340";
       },
       "Freespins Remaining 12, series total 340"},
      {"the gamble: its stake",
       [](Machine& m) {
         m.form.pandoubleVisible = true;
         m.form.LABWIN.caption = "240";
         m.form.risklab.caption = "At Risk  240";
       },
       "Win 240, At Risk 240"},
      {"a short credit",
       [](Machine& m) {
         m.form.LABWIN.caption = "No Win";
         // The short-credit panel wins over the win caption underneath it.
         m.form.SSPanel1Visible = true;
       },
       "Not enough credit !"},
  };
  // The fixture's machine is shared by all cases, so the form and the count-up timer are reset
  // before each one.
  for (const Case& c : cases) {
    m.form = MainForm{};
    m.Timerwincounter.SetEnabled(false);
    c.set(m);
    EXPECT_EQ(StatusLine(m), c.line) << c.what;
  }
}

}  // namespace
}  // namespace zibor
