// Every control of every window as a screen reader finds it: its role and name,
// the cabinet's Press actions doing what a click does, the reels read as the
// stops the slot drew, and the keyboard's walk and ring on the cabinet.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/main_controls.h"
#include "game/startup.h"
#include "game/ui/main_view.h"
#include "game/ui/main_window.h"
#include "info/ui/paytable_window.h"
#include "machine/symbol_names.h"
#include "machine/ui/twips.h"
#include "players/ui/options_window.h"
#include "reels/strips.h"
#include "tests/ui/support/machine_test.h"

namespace zibor {
namespace {

using Found = std::set<std::pair<QAccessible::Role, QString>>;

// Walks depth-first, recording each node's role and name; the set merges duplicate pairs and drops
// order, and null children are skipped.
void Collect(QAccessibleInterface* iface, Found& found) {
  if (iface == nullptr) return;
  found.insert({iface->role(), iface->text(QAccessible::Name)});
  for (int i = 0; i < iface->childCount(); ++i) Collect(iface->child(i), found);
}

Found Tree(QObject* window) {
  Found found;
  Collect(QAccessible::queryAccessibleInterface(window), found);
  return found;
}

// Returns the first match in a depth-first, pre-order walk, so a later node with the same role and
// name is never reached.
QAccessibleInterface* FindIn(QAccessibleInterface* iface, QAccessible::Role role, const QString& name) {
  if (iface == nullptr) return nullptr;
  if (iface->role() == role && iface->text(QAccessible::Name) == name) return iface;
  for (int i = 0; i < iface->childCount(); ++i)
    if (QAccessibleInterface* found = FindIn(iface->child(i), role, name)) return found;
  return nullptr;
}

// A fixed five rounds of event processing let events that post further events run through a few
// hops; it does not wait until the queue is empty.
void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class AccessibleWindows : public ui_test::MachineTest {
 protected:
  void SetUp() override {
    // The hooks are set before LoadMainWindow, so redraws during loading already reach the view
    // and the two companion windows keep up with each main-window Sync.
    platform.onRedraw = [this] { main.Sync(); };
    main.AddCompanion([this] { options.Sync(); });
    main.AddCompanion([this] { paytable.Sync(); });
    ASSERT_TRUE(LoadMainWindow(m));
    main.Sync();
  }

  // Item searches only under the main view's interface, so menu items and the other windows are
  // not found through it.
  QAccessibleInterface* Cabinet() { return QAccessible::queryAccessibleInterface(&main.View()); }
  QAccessibleInterface* Item(QAccessible::Role role, const char* name) {
    return FindIn(Cabinet(), role, QString::fromUtf8(name));
  }
  // An ASSERT failure here returns only from this helper; the calling test carries on after the
  // failure is recorded.
  void Press(const char* button) {
    QAccessibleInterface* b = Item(QAccessible::Button, button);
    ASSERT_NE(b, nullptr) << button;
    // The press goes through the accessible action, not a mouse event, so the test checks that the
    // action is wired to the same command a click runs.
    ASSERT_NE(b->actionInterface(), nullptr) << button;
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
  }
  // A missing label or one without a text interface reads "?", so the comparison fails instead of
  // dereferencing null.
  QString Reads(const char* name) {
    QAccessibleInterface* label = Item(QAccessible::StaticText, name);
    return label != nullptr && label->textInterface() != nullptr ? label->textInterface()->text(0, -1) : QString("?");
  }
  void Key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Only a key press is sent, no release; Return also carries "\r" as its text, for handlers
    // that look at the text rather than the key.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QApplication::sendEvent(to, &press);
    Settle();
  }

  // The windows are members built before SetUp runs, so the lambdas there can capture this and use
  // them.
  MainWindow main{m, art_};
  OptionsWindow options{m, art_};
  PaytableWindow paytable{m, art_};
};

TEST_F(AccessibleWindows, EveryControlOfEachWindowHasItsRoleAndName) {
  using R = QAccessible::Role;
  main.RunCommand(MainCommand::mnuplayer);  // the options window fills its buttons as it opens
  struct Window {
    const char* what;
    QObject* window;
    std::vector<std::pair<R, const char*>> controls;
  };
  const Window windows[] = {
      {"main window",
       &main,
       {{R::MenuItem, "about"}, {R::MenuItem, "Zero Credit"}, {R::MenuItem, "Paytable"}, {R::MenuItem, "Options"},
        {R::MenuItem, "Quick Credit"}, {R::MenuItem, "exit"}, {R::Pane, "Slot machine"},
        {R::Button, "1 LINE"}, {R::Button, "5 LINES"}, {R::Button, "10 LINES"}, {R::Button, "15 LINES"},
        {R::Button, "20 LINES"}, {R::Button, "20 COINS"}, {R::Button, "BET 1"}, {R::Button, "BET 2"},
        {R::Button, "BET 3"}, {R::Button, "BET 5"}, {R::Button, "BET 10"}, {R::Button, "BET 20"},
        {R::Button, "DOUBLE UP"}, {R::Button, "Take Win"}, {R::Button, "RED"}, {R::Button, "TAKE WIN"},
        {R::Button, "BLACK"}, {R::StaticText, "CREDIT"}, {R::StaticText, "CREDIT in dollars"},
        {R::StaticText, "WIN"}, {R::StaticText, "WIN in dollars"}, {R::StaticText, "LAST BET"},
        {R::StaticText, "LAST BET in dollars"}, {R::Table, "Reels"}, {R::Graphic, "Line 1"}, {R::Graphic, "Line 20"},
        {R::StaticText, "Free spins"}, {R::StaticText, "Series total"}, {R::AlertMessage, "Not enough credit !"},
        {R::StaticText, "Gamble"}, {R::StatusBar, ""}}},
      {"options window",
       &options,
       {{R::Grouping, "Players"}, {R::EditableText, "Input Player Name"}, {R::Button, "O.K. Close Options"},
        {R::Grouping, "Win Counter"}, {R::RadioButton, "Wincounter ON"}, {R::RadioButton, "Wincounter OFF"},
        {R::Grouping, "Reel Speed"}, {R::RadioButton, "Reel speed 1 (fastest)"}, {R::RadioButton, "Reel speed 2"},
        {R::RadioButton, "Reel speed 3"}, {R::RadioButton, "Reel speed 4"},
        {R::RadioButton, "Reel speed 5 (slowest)"}, {R::Grouping, "Screen Size"},
        {R::RadioButton, "800 X 600 Small"}, {R::RadioButton, "640 X 480  Large"},
        {R::RadioButton, "No User Yet"}}},
      {"pay table", &paytable, {{R::Graphic, "Pay table"}, {R::Button, "Close Paytable"}}},
  };
  // Only presence is checked: a control missing from a list fails, but extra controls in the tree
  // do not.
  for (const Window& w : windows) {
    const Found found = Tree(w.window);
    for (const auto& [role, name] : w.controls)
      EXPECT_TRUE(found.count({role, QString::fromUtf8(name)})) << w.what << ": " << name << " as role " << role;
  }
  // Fifteen cells in a table of three rows of five.
  QAccessibleInterface* reels = Item(QAccessible::Table, "Reels");
  // The Reels table must expose a table interface giving 3 rows by 5 columns, with one child per
  // cell.
  ASSERT_NE(reels, nullptr);
  ASSERT_NE(reels->tableInterface(), nullptr);
  EXPECT_EQ(reels->tableInterface()->rowCount(), 3);
  EXPECT_EQ(reels->tableInterface()->columnCount(), 5);
  EXPECT_EQ(reels->childCount(), 15);
  // No option button of the options window reads as a check box.
  for (const auto& [role, name] : Tree(&options)) EXPECT_NE(role, QAccessible::CheckBox) << name.toStdString();
}

TEST_F(AccessibleWindows, ThePayTableReadsRowByRow) {
  QAccessibleInterface* table = FindIn(QAccessible::queryAccessibleInterface(&paytable), QAccessible::Graphic,
                                       QStringLiteral("Pay table"));
  ASSERT_NE(table, nullptr);
  const QString text = table->text(QAccessible::Description);
  // Each line is matched as a substring of the one description text, so the rows may sit anywhere
  // in it.
  for (const char* row : {"Crown: 5 pays 2000, 4 pays 1000, 3 pays 100, 2 pays 5", "Cherries: 5 pays 200, 4 pays 50, 3 pays 20",
                          "SCATTER: 5 pays 50 x total bet", "WILD substitutes for all symbols except SCATTER"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(row))) << row << "\n" << text.toStdString();
}

TEST_F(AccessibleWindows, PressActionsDoWhatClicksDoAndADisabledButtonDoesNothing) {
  const auto before = m.currentPlayer;
  // The press must leave credits unchanged and the gamble panel hidden, and the button must report
  // itself as disabled.
  Press("DOUBLE UP");  // disabled until a win
  EXPECT_EQ(m.currentPlayer.credits, before.credits);
  EXPECT_FALSE(m.form.pandoubleVisible);
  QAccessibleInterface* doubleUp = Item(QAccessible::Button, "DOUBLE UP");
  EXPECT_TRUE(doubleUp->state().disabled);
  // RED sits on the gamble panel, which is hidden, so it reports itself as invisible.
  EXPECT_TRUE(Item(QAccessible::Button, "RED")->state().invisible);

  Press("20 COINS");
  EXPECT_EQ(m.currentPlayer.credits, before.credits + 20);
  // The CREDIT label's text is read back, so the accessible value follows the model after a press.
  EXPECT_EQ(Reads("CREDIT"), QString::number(before.credits + 20));
  Press("5 LINES");
  EXPECT_EQ(m.state.linesPlayed, 5);
  EXPECT_EQ(Item(QAccessible::Graphic, "Line 6")->text(QAccessible::Description), "not played");
  EXPECT_EQ(Item(QAccessible::Graphic, "Line 5")->text(QAccessible::Description), "played");
}

TEST_F(AccessibleWindows, TheCellsReadWhatTheSlotsStopsPutThere) {
  // Enough credit that every bet in the scripts goes through.
  m.currentPlayer.credits = 1000;
  const std::vector<std::vector<int>> scripts = {{1, 9, 1, 7, 9}, {22, 3, 14, 1, 20}, {5, 5, 5, 5, 5}};
  for (const auto& stops : scripts) {
    platform.ScriptStops({stops[0], stops[1], stops[2], stops[3], stops[4]});
    Press("BET 1");
    // The virtual clock runs in 100 ms steps while the win counter is running, capped at 200
    // steps, so a counter that never stops cannot hang the test.
    for (int i = 0; i < 200 && m.Timerwincounter.Enabled(); ++i) platform.RunFor(100);
    main.Sync();
    QAccessibleTableInterface* reels = Item(QAccessible::Table, "Reels")->tableInterface();
    for (int reel = 1; reel <= kReelCount; ++reel)
      for (int row = 0; row < 3; ++row) {
        // Reels are numbered from 1 but table columns from 0; each expected cell is the strip
        // symbol at the reel's stop, offset by the row.
        const int stop = m.state.reelStop[static_cast<std::size_t>(reel)];
        const QString expected = QString::fromUtf8(PictureName(StripSymbolAt(reel, stop, row)).data());
        EXPECT_EQ(reels->cellAt(row, reel - 1)->text(QAccessible::Name), expected) << "reel " << reel << " row " << row;
      }
    const std::string win = m.form.LABWIN.caption;
    EXPECT_EQ(Reads("WIN"), QString::fromStdString(win));
    EXPECT_EQ(Reads("CREDIT"), QString::number(m.currentPlayer.credits));
    // Each script places the same BET 1 press, so LAST BET reads the same on every round.
    EXPECT_EQ(Reads("LAST BET"), "20");
  }
}

TEST_F(AccessibleWindows, TabWalksTheButtonsEnterPressesAndTheRingShowsOnlyForTheKeyboard) {
  // The window is shown so that grab draws real frames to compare.
  main.show();
  main.Sync();
  // Coins are added before the baseline image, so only a focus ring could change the picture
  // afterwards.
  main.RunCommand(MainCommand::COINSIN);
  const QImage afterClick = main.View().grab().toImage();
  // A mouse click on 20 LINES (already played): the focus goes there, and no ring shows.
  const QPointF at = QRectF(PxRect(FindButton(MainCommand::Payline5)->at)).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, at, main.View().mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&main.View(), &click);
  }
  Settle();
  EXPECT_EQ(m.form.focus, FocusTarget::Payline5) << "a click takes the focus";
  EXPECT_EQ(main.View().grab().toImage(), afterClick) << "no ring for a mouse player";

  Key(&main.View(), Qt::Key_Tab);
  EXPECT_EQ(m.form.focus, FocusTarget::COINSIN);
  const QImage ringed = main.View().grab().toImage();
  // The ring is drawn inside the focused button and nowhere else.
  const QRect button = PxRect(kCOINSIN);
  int changedOutside = 0, changedInside = 0;
  for (int y = 0; y < ringed.height(); ++y)
    for (int x = 0; x < ringed.width(); ++x)
      if (ringed.pixel(x, y) != afterClick.pixel(x, y)) ++(button.contains(x, y) ? changedInside : changedOutside);
  EXPECT_EQ(changedOutside, 0);
  // More than 100 changed pixels inside the button means a ring is visible there.
  EXPECT_GT(changedInside, 100);

  const std::int32_t credits = m.currentPlayer.credits;
  // Enter acts on the focused button, COINSIN here, adding 20 credits.
  Key(&main.View(), Qt::Key_Return);
  EXPECT_EQ(m.currentPlayer.credits, credits + 20) << "Enter pressed 20 COINS";
  // Four Shift+Tab steps back from COINSIN land on Payline2, the 5 LINES button.
  for (int i = 0; i < 4; ++i) Key(&main.View(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(m.form.focus, FocusTarget::Payline2);
  Key(&main.View(), Qt::Key_Return);
  EXPECT_EQ(m.state.linesPlayed, 5);
  Key(&main.View(), Qt::Key_Tab);
  EXPECT_EQ(m.form.focus, FocusTarget::Payline3);
  // The cabinet's accessible focus child must follow the keyboard focus, here the 10 LINES button.
  QAccessibleInterface* focused = Cabinet()->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->text(QAccessible::Name), "10 LINES");
}

TEST_F(AccessibleWindows, EscapeClosesTheOptionsWindowAndThePayTableAsTheirButtonsDo) {
  main.RunCommand(MainCommand::mnuplayer);
  ASSERT_TRUE(options.isVisible());
  // Escape goes to the player-name field, where the options window puts the keyboard focus; it
  // must hide the window and re-enable the main window.
  Key(&options.Player1(), Qt::Key_Escape);  // where the window puts the keyboard
  EXPECT_FALSE(m.frmziboroptions.window.visible);
  EXPECT_TRUE(m.form.window.enabled) << "the main window back, as OK gives it";
  main.RunCommand(MainCommand::mnuptble);
  ASSERT_TRUE(m.ziborpays.window.visible);
  // The pay table's close button is found by its object name, and Escape is sent to it there.
  Key(paytable.findChild<QWidget*>(QStringLiteral("btnunloadpays")), Qt::Key_Escape);
  EXPECT_FALSE(m.ziborpays.window.visible);
  EXPECT_TRUE(m.form.window.enabled);
}

}  // namespace
}  // namespace zibor
