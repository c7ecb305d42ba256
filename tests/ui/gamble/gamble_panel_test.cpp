// The gamble panel as the main view draws it: the wheel inside the panel's
// border, the ball where the form model shows it, and the three panel buttons
// answering clicks only while enabled.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <vector>

#include "assets/ui/artwork.h"
#include "game/ui/main_view.h"
#include "machine/machine.h"
#include "machine/main_layout.h"
#include "machine/ui/twips.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/ui/support/shared_artwork.h"

namespace zibor {
namespace {

class GamblePanelView : public ::testing::Test {
 protected:

  QImage Render() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The panel's client area in view pixels: inside its one-pixel border.
  static QPoint Client() { return PxPoint(kPandouble.left, kPandouble.top) + QPoint(1, 1); }

  void Click(QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view.mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(view.mapToGlobal(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    QCoreApplication::sendEvent(&view, &release);
  }

  const Artwork& art_ = ui_test::SharedArtwork();
  VirtualPlatform platform;
  Machine m{platform};
  MainView view{m, art_};
};


TEST_F(GamblePanelView, TheWheelAndEachBallStandWhereThePanelsChildrenDo) {
  m.form.pandoubleVisible = true;
  const QImage wheel = art_.GamblePanel().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage ball = art_.Ball().toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage empty = Render();
  // The wheel's top-left corner and its centre, exactly where the client area puts them.
  for (const QPoint at : {QPoint(0, 0), QPoint(120, 120), QPoint(239, 0)})
    EXPECT_EQ(empty.pixel(Client() + at), wheel.pixel(at)) << at.x() << "," << at.y();

  const QPoint middle(12, 12);
  ASSERT_EQ(qAlpha(ball.pixel(middle)), 255);
  for (int b = 1; b <= 16; ++b) {
    m.form.ballVisible = {};
    m.form.ballVisible[static_cast<std::size_t>(b)] = true;
    const QImage shown = Render();
    const QPoint corner = Client() + PxPoint(kBallPosition[static_cast<std::size_t>(b)].left,
                                             kBallPosition[static_cast<std::size_t>(b)].top);
    EXPECT_EQ(shown.pixel(corner + middle), ball.pixel(middle) | 0xFF000000u) << "ball " << b;
  }
  // A hidden panel shows none of it.
  m.form.pandoubleVisible = false;
  const QImage hidden = Render();
  EXPECT_NE(hidden.pixel(Client() + QPoint(120, 120)), wheel.pixel(120, 120));
}

TEST_F(GamblePanelView, PanelButtonsTakeClicksOnlyWhileEnabled) {
  std::vector<MainCommand> got;
  view.SetCommandHandler([&](MainCommand c) { got.push_back(c); });
  m.form.pandoubleVisible = true;
  const QPoint red = PxRect(kBetred).translated(Client()).center();
  const QPoint take = PxRect(kCancelbet).translated(Client()).center();
  const QPoint black = PxRect(kBetblack).translated(Client()).center();

  Click(red);
  Click(take);
  Click(black);
  EXPECT_EQ(got, (std::vector<MainCommand>{MainCommand::betred, MainCommand::cancelbet, MainCommand::betblack}));

  got.clear();
  m.form.betred.enabled = false;
  m.form.betblack.enabled = false;
  Click(red);
  Click(black);
  Click(take);
  EXPECT_EQ(got, std::vector<MainCommand>{MainCommand::cancelbet});

  got.clear();
  m.form.pandoubleVisible = false;
  m.form.betred.enabled = true;
  Click(red);
  EXPECT_TRUE(got.empty());
}

}  // namespace
}  // namespace zibor
