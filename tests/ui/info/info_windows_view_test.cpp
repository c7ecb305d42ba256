// The paytable and about windows on the desktop: shown and closed as their form
// models say, with Enter and Esc closing the about window.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "game/commands.h"
#include "info/ui/about_window.h"
#include "info/ui/paytable_window.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/ui/support/machine_test.h"

namespace zibor {
namespace {

// Both info windows are built over the same machine model `m`; the tests open them only through
// game commands and then call Sync, so what is checked is what the form models say.
class InfoWindowsView : public ui_test::MachineTest {
 protected:
  // Pulls each window into line with its form model; every test calls it after a command, key or
  // click before looking at visibility.
  void Sync() {
    about.Sync();
    paytable.Sync();
  }

  AboutWindow about{m, art_};
  PaytableWindow paytable{m, art_};
};


TEST_F(InfoWindowsView, EnterAndEscCloseTheAboutWindow) {
  // Runs the whole open-and-close cycle once per key, reopening the window each time, so Escape is
  // tested on a freshly shown window rather than one that Return already closed.
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    OnMainCommand(m, MainCommand::mnuabout);
    Sync();
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), "About slot_zibor");
    EXPECT_EQ(about.pos(), QPoint(0, 0));
    // The key goes to the window itself, not to a focused child, so the window's own key handling
    // must turn it into closing.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&about, &press);
    Sync();
    EXPECT_FALSE(about.isVisible()) << key;
    EXPECT_TRUE(m.form.window.enabled);
  }
}

TEST_F(InfoWindowsView, SystemInfoSaysItIsUnavailable) {
  OnMainCommand(m, MainCommand::mnuabout);
  Sync();
  // The virtual platform records each message in `platform.messages`, so the click returns and the
  // recorded messages can be counted.
  about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "System Information Is Unavailable At This Time");
}

// After System Info has been used the window is opened again, and Enter still
// means OK even though the focus was last on System Info.
TEST_F(InfoWindowsView, EnterClosesTheAboutWindowAfterSystemInfoWasUsed) {
  for (int opening = 1; opening <= 2; ++opening) {
    OnMainCommand(m, MainCommand::mnuabout);
    Sync();
    ASSERT_TRUE(about.isVisible());
    auto* sysInfo = about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    ASSERT_NE(sysInfo, nullptr);
    // Focus is put on System Info as a mouse click would leave it; Return must still close the
    // window instead of pressing the focused button.
    sysInfo->setFocus(Qt::MouseFocusReason);
    sysInfo->click();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&about, &press);
    Sync();
    EXPECT_FALSE(about.isVisible()) << "opening " << opening;
    EXPECT_TRUE(m.form.window.enabled);
  }
  EXPECT_EQ(platform.messages.size(), 2u) << "Enter did not press System Info again";
}

TEST_F(InfoWindowsView, TheDescriptionKeepsTheFigureAndItsSignTogether) {
  OnMainCommand(m, MainCommand::mnuabout);
  Sync();
  const QLabel* description = nullptr;
  for (const QLabel* label : about.findChildren<QLabel*>())
    if (label->text().contains(QStringLiteral("87.5"))) description = label;
  ASSERT_NE(description, nullptr);
  EXPECT_TRUE(description->wordWrap());
  // U+00A0 is the no-break space, so the word-wrapped label may break before or after the figure
  // with its percent sign but never between them.
  EXPECT_TRUE(description->text().contains(QString(QStringLiteral("87.5")) + QChar(0x00A0) + QLatin1Char('%')));
  EXPECT_FALSE(description->text().contains(QStringLiteral("87.5 %"))) << "a plain blank would let the line break there";
}

TEST_F(InfoWindowsView, ThePaytableClosesWithItsButton) {
  OnMainCommand(m, MainCommand::mnuptble);
  Sync();
  ASSERT_TRUE(paytable.isVisible());
  EXPECT_EQ(paytable.windowTitle(), "ZIBOR PAYTABLE");
  auto* close = paytable.findChild<QPushButton*>(QStringLiteral("btnunloadpays"));
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), "Close Paytable");
  close->click();
  Sync();
  EXPECT_FALSE(paytable.isVisible());
  EXPECT_TRUE(m.form.window.enabled);
}

}  // namespace
}  // namespace zibor
