/*
 * Drives the player options window through its command and key handlers, on a game-machine fixture
 * whose virtual platform records message boxes and whose slot files stand in for the disk. It
 * covers what opening the window shows, clicking a slot button, naming a player by typing into
 * player1 and pressing Enter, and names that are refused. Captions are compared exactly, blanks
 * included, because the statistics labels come in two paddings: kSetB after a first opening with
 * no data, and kSetC after a click on an empty slot or a naming. btnokplayer hides the window and
 * CloseBox writes the player, so the tests rely on the order of calls.
 */
#include "players/options_window.h"

#include <gtest/gtest.h>

#include "game/commands.h"
#include "machine/option_group.h"
#include "players/options_commands.h"
#include "players/player_slots.h"
#include "tests/support/game_machine.h"

namespace zibor {
namespace {

using testing::Bob;
using testing::GameMachineTest;

class OptionsWindowTest : public GameMachineTest {
 protected:
  // A reference into the machine, so every check reads the captions as the handlers left them.
  OptionsForm& f = m.frmziboroptions;

  // Opening goes through the main menu's mnuplayer command, which activates the window.
  void Open() { OnMainCommand(m, MainCommand::mnuplayer); }
  // Sets the box text first, then sends key 13 (carriage return), which the handler must reset to
  // 0 to swallow it.
  void Enter(const std::string& text) {
    OnPlayer1Edited(m, text);
    int key = 13;
    OnPlayer1KeyPress(m, key);
    EXPECT_EQ(key, 0) << "Enter is swallowed";
  }
  // The labels are returned in the order of kSetB and kSetC.
  std::vector<std::string> Statistics() const {
    return {f.lblgames.caption,   f.lblwager.caption,    f.lbltotalwon.caption,
            f.lblwinlose.caption, f.lblreturned.caption, f.lblinvested.caption};
  }
};

const std::vector<std::string> kSetB{"Games Played      ",  "Total Wagered     ",      "Total Won      ",
                                     "Winning/Losing     ", "Returned To Player     ", "Total Invested      "};
const std::vector<std::string> kSetC{"Games Played          ", "Total Wagered         ", "Total Won          ",
                                     "Winning/Losing      ",   "Returned To Player ",    "Total Invested     "};

TEST_F(OptionsWindowTest, FirstOpeningWithNoFiles) {
  Open();
  for (int k = 1; k <= 6; ++k) {
    // Slot buttons are checked at indices 1 to 6.
    EXPECT_EQ(f.machine[static_cast<std::size_t>(k)].caption, "No User Yet  ") << k;
    EXPECT_FALSE(f.machine[static_cast<std::size_t>(k)].redText);
    EXPECT_FALSE(f.machine[static_cast<std::size_t>(k)].value) << "the activation chooses no slot";
  }
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "No Information On          Yet") << "ten blanks";
  EXPECT_EQ(platform.messages[0].title, "SLOT_ZIBOR");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
  EXPECT_EQ(Statistics(), kSetB);
  EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player    ");
  // A new record: win counter off, reel speed 0 selects no speed button.
  EXPECT_EQ(f.wincounter[2].caption, "Wincounter OFF");
  EXPECT_EQ(f.wincounter[1].caption, "");
  // The new record selects wincounter button 2 and setspeed button 5.
  EXPECT_EQ(ChosenIndex(f.wincounter), 2u);
  EXPECT_EQ(ChosenIndex(f.setspeed), 5u);
  EXPECT_EQ(f.speedlab.caption, "");

  // The current slot is written, the other five are created and left empty.
  EXPECT_EQ(SlotSize(1), 40u);
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(SlotSize(k), 0u) << k;
}

TEST_F(OptionsWindowTest, ActivationShowsTheStatisticsOfAPlayerWithGames) {
  WriteSlot(1, Bob());
  // Zoë has no games but does have a name, so her button is red.
  WriteSlot(4, PlayerRecord{"Zoë", 0, 0, 0, 0, 0, 0, 0});
  // This record has statistics but an empty name.
  WriteSlot(5, PlayerRecord{"", 9, 9, 9, 9, 9, 1, 1});
  ReadPlayerSlot(m, "zibor1.dat");
  Open();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player    BOB");
  // Worked: 60 won of 120 wagered gives −60 winning/losing and 50 % returned.
  EXPECT_EQ(Statistics(), (std::vector<std::string>{"Games Played            3", "Total Wagered           120",
                                                    "Total Won                   60", "Winning/Losing           -60",
                                                    "Returned To Player     % 50", "Total Invested             2000"}));
  EXPECT_EQ(f.machine[1].caption, "BOB");
  EXPECT_TRUE(f.machine[1].redText);
  EXPECT_EQ(f.machine[4].caption, "ZOË");
  EXPECT_TRUE(f.machine[4].redText);
  EXPECT_EQ(f.machine[5].caption, "No User Yet  ") << "an empty name counts as no user";
  EXPECT_FALSE(f.machine[5].redText);
  // Counter on: the new choice runs its Click, whose caption has no trailing blank.
  EXPECT_EQ(f.wincounter[1].caption, "Wincounter ON");
  EXPECT_EQ(f.wincounter[2].caption, "");
  EXPECT_EQ(ChosenIndex(f.setspeed), 1u);
  EXPECT_EQ(f.speedlab.caption, "Current Speed =   2");

  // Hidden and shown again: the button is chosen already, so the caption of the
  // activation itself stays, with its blank.
  OnOptionsCommand(m, OptionsCommand::btnokplayer);
  Open();
  EXPECT_EQ(f.wincounter[1].caption, "Wincounter ON ");
}

TEST_F(OptionsWindowTest, ReturnedToPlayerIsFlooredAndNeverDividesByZero) {
  const struct {
    std::int32_t won, wagered;
    const char* shown;
  } cases[] = {
      {60, 120, "Returned To Player     % 50"},
      {0, 120, "Returned To Player     % 0"},
      {29, 100, "Returned To Player     % 28"},  // 28.999999999999996 in double precision
      {5, 0, "Returned To Player     % 0"},     // games but no wager: only from a file written elsewhere
      {-1, 3, "Returned To Player     % -34"},
      {std::numeric_limits<std::int32_t>::max(), 1, "Returned To Player     % 214748364700"},
      {std::numeric_limits<std::int32_t>::min(), -1, "Returned To Player     % 214748364800"},
  };
  for (const auto& c : cases) {
    // Each case sets the current player directly and then opens and hides the window, so no case
    // carries over into the next.
    m.currentPlayer = PlayerRecord{"Ann", 7, 0, c.won, c.wagered, 0, 1, 0};
    Open();
    EXPECT_EQ(f.lblreturned.caption, c.shown) << c.won << " / " << c.wagered;
    OnOptionsCommand(m, OptionsCommand::btnokplayer);
  }
}

TEST_F(OptionsWindowTest, ClickingASlotWhoseFileIsEmpty) {
  WriteSlot(1, Bob());
  ReadPlayerSlot(m, "zibor1.dat");
  // The credits change only in memory, so the file on disk shows whether the click wrote the
  // player being left.
  m.currentPlayer.credits = 2500;  // won since the last write
  Open();
  platform.messages.clear();
  OnOptionsCommand(m, OptionsCommand::machine, 3);

  EXPECT_EQ(SlotOnDisk(1)->credits, 2500) << "the player being left is written";
  EXPECT_EQ(m.currentSlotFile, "zibor3.dat");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "No Information On        Yet") << "eight blanks";
  EXPECT_EQ(m.form.PANELBANK.caption, "0");
  // The empty slot resets the bank panel to "0" and the credit label to "$ 0".
  EXPECT_EQ(m.form.Lblcredit.caption, "$ 0");
  EXPECT_EQ(m.form.window.caption, "Current Player       ");
  EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player    ");
  EXPECT_EQ(Statistics(), kSetC);
  EXPECT_EQ(m.form.focus, FocusTarget::OptionsNameBox);
  // The preference buttons keep Bob's choices although the new player has others.
  EXPECT_EQ(ChosenIndex(f.setspeed), 1u);
  EXPECT_EQ(ChosenIndex(f.wincounter), 1u);
  // The record now in play has reel speed 0, while the speed button still shows Bob's choice.
  EXPECT_EQ(m.currentPlayer.reelSpeed, 0);
}

TEST_F(OptionsWindowTest, ClickingASlotWithStatistics) {
  WriteSlot(2, Bob());
  Open();
  platform.messages.clear();
  OnOptionsCommand(m, OptionsCommand::machine, 2);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(m.currentPlayer, Bob());
  EXPECT_EQ(m.form.PANELBANK.caption, "1940");
  // Worked: a bank of 1940 shows as a credit of $ 19.4, the bank divided by 100.
  EXPECT_EQ(m.form.Lblcredit.caption, "$ 19.4");
  EXPECT_EQ(m.form.window.caption, "Current Player       BOB");
  // After a slot click the name follows three blanks, where opening the window used four.
  EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player   BOB");
  EXPECT_EQ(f.lblgames.caption, "Games Played            3");
  EXPECT_EQ(f.wincounter[1].caption, "Wincounter ON");
  EXPECT_EQ(f.speedlab.caption, "Current Speed =   2");
}

TEST_F(OptionsWindowTest, PendingEventsOfASlotClickSeeTheNewSlotAndItsPlayer) {
  WriteSlot(2, Bob());
  Open();
  // The slot click handles pending events once; an overdue timer stands in for them.
  std::vector<std::pair<std::string, std::optional<std::string>>> seen;
  platform.SetTimerHandler([&](TimerId) { seen.emplace_back(m.currentSlotFile, m.currentPlayer.playerName); });
  // Armed at 1 with the clock moved to 5, the timer is overdue and fires the first time the click
  // yields.
  platform.ArmTimer(TimerId::Timer1, 1);
  platform.Pause(5);
  OnOptionsCommand(m, OptionsCommand::machine, 2);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, "zibor2.dat");
  // By the time pending events run, the new slot's file and Bob's name must both be in place.
  EXPECT_EQ(seen[0].second, "Bob") << "a close box here writes Bob to Bob's file";
}

TEST_F(OptionsWindowTest, NamingANewPlayerInAnEmptySlot) {
  Open();
  // The click chooses the empty slot 2 before the name is typed.
  OnOptionsCommand(m, OptionsCommand::machine, 2);
  platform.messages.clear();
  Enter("Alice");
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(f.machine[2].caption, "ALICE");
  EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player  ALICE");
  EXPECT_EQ(m.form.window.caption, "Current Player       ALICE");
  EXPECT_EQ(f.player1.text, "");
  EXPECT_EQ(Statistics(), kSetC);
  // The button was chosen by the click, so the name waits for the next write.
  EXPECT_EQ(SlotSize(2), 0u);
  OnOptionsCommand(m, OptionsCommand::btnokplayer);
  // The name is stored as typed; only the captions are capitalised.
  EXPECT_EQ(SlotOnDisk(2)->playerName, "Alice") << "the name as typed, case kept";
}

TEST_F(OptionsWindowTest, ANameWithNoSlotChosenChoosesTheCurrentSlotAndWritesAtOnce) {
  m.currentPlayer.credits = 80;
  Open();
  platform.messages.clear();
  Enter("dave");
  // With no slot chosen, Enter chooses slot 1, the current one.
  EXPECT_EQ(ChosenIndex(f.machine), 1u);
  // The 80 credits already in play go into the record written with the new name.
  EXPECT_EQ(SlotOnDisk(1), (PlayerRecord{"dave", 0, 80, 0, 0, 0, 0, 0})) << "the chosen slot's Click wrote it";
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"No Information On     DAVE   Yet"});
  EXPECT_EQ(f.machine[1].caption, "DAVE");
  EXPECT_EQ(m.form.PANELBANK.caption, "80");
  EXPECT_EQ(Statistics(), kSetC);
}

TEST_F(OptionsWindowTest, RenamingThePlayerInPlayKeepsCreditAndStatistics) {
  PlayerRecord robert = Bob();
  robert.playerName = "Robert";
  // Both paths run in turn, and each pass rewrites and rereads slot 1 so it starts from Bob.
  for (const bool slotClickedFirst : {false, true}) {
    WriteSlot(1, Bob());
    ReadPlayerSlot(m, "zibor1.dat");
    Open();
    if (slotClickedFirst) OnOptionsCommand(m, OptionsCommand::machine, 1);
    Enter("Robert");
    EXPECT_EQ(m.currentPlayer, robert);
    EXPECT_EQ(f.machine[1].caption, "ROBERT");
    EXPECT_EQ(f.lblgames.caption, "Games Played            3") << "a player with games keeps set A";
    EXPECT_EQ(m.form.PANELBANK.caption, "1940");
    if (slotClickedFirst) {
      // The slot was chosen already: the name waits for the next write.
      EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player  ROBERT");
      EXPECT_EQ(SlotOnDisk(1), Bob());
    } else {
      // Choosing the slot ran its Click, which wrote the new name at once and
      // labelled the player as a slot click with statistics does.
      EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player   ROBERT");
      EXPECT_EQ(SlotOnDisk(1), robert);
    }
    // CloseBox writes the current player, so both paths end with Robert on disk.
    OnOptionsCommand(m, OptionsCommand::CloseBox);
    EXPECT_EQ(SlotOnDisk(1), robert);
  }
}

// Length is measured in Windows-1252 bytes against a 12-byte field. "Zoë Müller-Ö" is 15 bytes in
// UTF-8 but 12 on disk, so it fits. Names with a character that has no byte, or that are not
// UTF-8, are refused before their length matters.
TEST_F(OptionsWindowTest, NamesThatAreEmptyOrDoNotFitTheRecordAreRefused) {
  const struct {
    std::string typed;
    const char* message;
    bool accepted;
  } cases[] = {
      {"", "Nothing Entered", false},
      {"ABCDEFGHIJKLM", "Name Too Long", false},           // 13: would not fit the 12 bytes
      {"ABCDEFGHIJKLMNOPQRSTU", "Name Too Long", false},   // 21
      {"ABCDEFGHIJKLMNOPQRSTUV", "Name Too Long", false},  // 22
      {"Łukasz", "Name Has Characters That Cannot Be Saved", false},  // no Ł in Windows-1252
      {"日本", "Name Has Characters That Cannot Be Saved", false},
      {"Ann\xE9", "Name Has Characters That Cannot Be Saved", false},  // not UTF-8 at all
      {"ABCDEFGHIJKL", nullptr, true},                     // 12 fills the record
      {"€uro Šarić", "Name Has Characters That Cannot Be Saved", false},  // ć has no byte
      {"€uro Šaríc", nullptr, true},                       // € and Š do
      {"Zoë Müller-Ö", nullptr, true},                     // 12 characters, one byte each on disk
      {" ", nullptr, true},                                // a blank is a name
  };
  for (const auto& c : cases) {
    WriteSlot(1, PlayerRecord{"Old", 0, 5, 0, 0, 0, 1, 0});
    ReadPlayerSlot(m, "zibor1.dat");
    Open();
    platform.messages.clear();
    Enter(c.typed);
    // The box is emptied whether the name is accepted or refused.
    EXPECT_EQ(f.player1.text, "") << c.typed;
    if (c.accepted) {
      // An accepted name brings exactly one message, and it begins "No Information".
      EXPECT_TRUE(platform.messages.size() == 1 && platform.messages[0].text.starts_with("No Information"));
      EXPECT_EQ(m.currentPlayer.playerName, c.typed);
      EXPECT_EQ(SlotOnDisk(1)->playerName, c.typed);
    } else {
      EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message}) << c.typed;
      // A refused name leaves both the player in memory and the file unchanged.
      EXPECT_EQ(m.currentPlayer.playerName, "Old");
      EXPECT_EQ(SlotOnDisk(1)->playerName, "Old");
      EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player  OLD");
      EXPECT_FALSE(f.machine[1].value) << "no slot is chosen";
    }
    OnOptionsCommand(m, OptionsCommand::CloseBox);
  }
}

TEST_F(OptionsWindowTest, NothingEnteredPutsTheCurrentNameOnItsButton) {
  Open();
  Enter("");
  // With no name in play, the button caption is empty.
  EXPECT_EQ(f.machine[1].caption, "") << "no name: an empty caption, not \"No User Yet  \"";
  m.currentPlayer.playerName = "eve";
  Enter("");
  // When nothing is typed, the current player's name goes on the button, in capitals.
  EXPECT_EQ(f.machine[1].caption, "EVE");
  EXPECT_EQ(f.lblcurrentplayer.caption, "Current Player  EVE");
}

TEST_F(OptionsWindowTest, KeysOtherThanEnterGoIntoTheBox) {
  Open();
  OnPlayer1Edited(m, "Al");
  int key = 'x';
  OnPlayer1KeyPress(m, key);
  // Any key other than 13 is passed through unchanged.
  EXPECT_EQ(key, 'x');
  EXPECT_EQ(f.player1.text, "Al");
  // The name stays unset because the text in the box is not taken until Enter.
  EXPECT_FALSE(m.currentPlayer.playerName);
}

}  // namespace
}  // namespace zibor
