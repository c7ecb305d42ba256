// The game's message boxes as the player meets them: the title and text the
// game gives, and a plain OK button with no stock icon on it.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/qt_platform.h"
#include "tests/ui/support/qt_application.h"

namespace zibor {
namespace {

// A desktop style that puts stock icons on dialog buttons, as some do.
class IconButtonsStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

TEST(MessageBox, ShowsTheGamesTextWithPlainButtons) {
  ui_test::EnsureQtApplication();
  const QString before = QApplication::style()->name();
  QApplication::setStyle(new IconButtonsStyle);
  QtPlatform platform;
  QString title, text;
  std::vector<bool> iconless;
  // Looks at the box once it is up, then presses its OK.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    for (QAbstractButton* button : box->buttons()) iconless.push_back(button->icon().isNull());
    box->button(QMessageBox::Ok)->click();
  });
  platform.ShowMessage("slot_zibor", "System Information Is Unavailable At This Time", MessageIcon::None);
  EXPECT_EQ(title, "slot_zibor");
  EXPECT_EQ(text, "System Information Is Unavailable At This Time");
  QApplication::setStyle(before);
  EXPECT_EQ(iconless, std::vector<bool>{true});
}

}  // namespace
}  // namespace zibor
