// The options window on the desktop draws its form model as it stands, leaves
// every choice of an option button to the game, and hands Enter in the name box
// to the game.

#include "players/ui/options_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "game/commands.h"
#include "machine/option_group.h"
#include "platform/virtual/virtual_platform.h"
#include "players/options_commands.h"
#include "tests/ui/support/machine_test.h"

namespace zibor {
namespace {

// The window is built over machine model `m` and stays hidden until a command opens the options
// form and Sync draws it.
class OptionsWindowView : public ui_test::MachineTest {
 protected:
  // Sends a left-button press and release at the button's centre straight to it, so the button's
  // own mouse handling decides what a click does; the release carries no held buttons, as a real
  // release would.
  void Click(QAbstractButton& button) {
    const QPointF at(button.width() / 2.0, button.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
  }
  // Sends only a key press; `text` carries the typed character, which a line edit needs besides
  // the key code.
  void Key(QWidget& to, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&to, &press);
  }
  QStringList LabelTexts() const {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
    return texts;
  }

  OptionsWindow window{m, art_};
};


TEST_F(OptionsWindowView, ShowsTheFormModelWithItsBlanks) {
  OnMainCommand(m, MainCommand::mnuplayer);
  window.Sync();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.pos(), QPoint(0, 0));
  EXPECT_EQ(window.windowTitle(), "Zibor Options");
  const QStringList texts = LabelTexts();
  // Exact strings, inner and trailing blanks included: the labels must keep the model's text as it
  // stands.
  for (const char* text : {"Games Played      ", "Returned To Player     ", "Current Player    ",
                           "Input Player Name                                     Then Enter",
                           "<<<Faster                              Slower>>>"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(window.MachineButton(k).text(), "No User Yet  ");
  EXPECT_EQ(window.Wincounter(2).text(), "Wincounter OFF");
  EXPECT_TRUE(window.Wincounter(2).isChecked());
  EXPECT_EQ(window.SSOption(2).text(), "640 X 480  Large");
}

TEST_F(OptionsWindowView, AClickedOptionButtonIsChosenOnlyWhenTheGameSaysSo) {
  OnMainCommand(m, MainCommand::mnuplayer);
  window.Sync();
  // Clicking speed button 3 sets the reel speed to 8 in the model at once, but the button shows
  // checked only after Sync draws the game's choice.
  Click(window.Setspeed(3));
  EXPECT_EQ(m.currentPlayer.reelSpeed, 8);
  EXPECT_FALSE(window.Setspeed(3).isChecked()) << "the button does not choose itself";
  window.Sync();
  EXPECT_TRUE(window.Setspeed(3).isChecked()) << "the game's choice is drawn";
  EXPECT_FALSE(window.Setspeed(0).isChecked()) << "the game took the choice from the other button";

  // A click the game refuses (the window is closed) chooses nothing.
  OnOptionsCommand(m, OptionsCommand::CloseBox);
  window.Sync();
  // Shown by hand after CloseBox so the click reaches a visible button while the model says the
  // window is closed.
  window.show();
  Click(window.Setspeed(1));
  window.Sync();
  EXPECT_FALSE(window.Setspeed(1).isChecked());
  EXPECT_EQ(m.currentPlayer.reelSpeed, 8);
}

TEST_F(OptionsWindowView, EnterInTheNameBoxNamesThePlayerAndIsSwallowed) {
  OnMainCommand(m, MainCommand::mnuplayer);
  window.Sync();
  NameBox& box = window.Player1();
  // Each letter goes as its upper-case key code with the letter itself as text, e.g. 'n' as
  // Qt::Key_N with text "n".
  for (QChar c : QStringLiteral("Ann")) Key(box, c.toUpper().unicode(), QString(c));
  EXPECT_EQ(m.frmziboroptions.player1.text, "Ann") << "typing reaches the model";
  int returns = 0;
  // Counts returnPressed to prove Enter never reached the line edit's own handling.
  QObject::connect(&box, &QLineEdit::returnPressed, [&] { ++returns; });
  Key(box, Qt::Key_Return, QStringLiteral("\r"));
  window.Sync();
  EXPECT_EQ(m.currentPlayer.playerName, "Ann");
  EXPECT_EQ(box.text(), "") << "the game cleared the box";
  EXPECT_EQ(returns, 0) << "the game swallowed Enter";
  // The first machine button shows the new name upper-cased.
  EXPECT_EQ(window.MachineButton(1).text(), "ANN");
}

TEST_F(OptionsWindowView, TheCloseBoxAsksTheGame) {
  OnMainCommand(m, MainCommand::mnuplayer);
  window.Sync();
  // While the options window is open the main form is disabled; closing through the window's close
  // box must hide it and enable the main form again.
  EXPECT_FALSE(m.form.window.enabled);
  window.close();
  window.Sync();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(m.frmziboroptions.window.visible);
  EXPECT_TRUE(m.form.window.enabled);
}

}  // namespace
}  // namespace zibor
