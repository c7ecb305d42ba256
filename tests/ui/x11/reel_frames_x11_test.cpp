// Reel frames on a real X server. Each frame repaints only what moved and is
// handed over to the server before the pause sleeps; both the server's copy of
// the window and the window's backing store must then show exactly a full
// paint of the form, with cell pictures and a stroke over the reels.

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/ui/artwork.h"
#include "game/ui/main_window.h"
#include "machine/machine.h"
#include "platform/qt/frame_handover.h"
#include "platform/virtual/virtual_platform.h"
#include "reels/reel_animation.h"
#include "reels/strips.h"

namespace zibor {
namespace {

class ReelFramesX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    window = std::make_unique<MainWindow>(m, art);
    m.form.window.visible = true;
    window->Sync();
    // Mapped and exposed (a safety net, not a timing check).
    QElapsedTimer clock;
    clock.start();
    while ((window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) && clock.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(window->windowHandle()->isExposed());
  }

  QRect ViewRect() const { return QRect(window->View().mapTo(window.get(), QPoint(0, 0)), window->View().size()); }

  // The view's pixels as the X server holds them.
  QImage Server() const {
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32).copy(ViewRect());
  }

  // The view's pixels in the window's backing store, what an expose shows.
  QImage Store() const {
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32).copy(ViewRect());
  }

  QImage FullPaint() const { return window->View().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  Artwork art;
  VirtualPlatform platform;
  Machine m{platform};
  std::unique_ptr<MainWindow> window;
};

TEST_F(ReelFramesX11Test, EachFrameHandedOverShowsAFullPaintOnTheServerAndInTheStore) {
  m.form.flasher[8] = {true, CellPictureList::ImageList2, 12};
  m.form.flasher[15] = {true, CellPictureList::ImageList1, 4};
  m.form.Lineflash[3] = {true, 810, 4800, 8790, 1300, {0, 255, 255}};
  window->Sync();

  struct Seen {
    bool server;
    bool store;
  };
  std::vector<Seen> frames;
  // As the desktop pause does: redraw, hand the frame over, then sleep.
  platform.onRedraw = [&] {
    window->Sync();
    AwaitFramesTaken();
    const QImage full = FullPaint();
    frames.push_back({Server() == full, Store() == full});
  };
  m.currentPlayer.reelSpeed = 1;
  const int stops[] = {12, 2, 19, 5, 16};
  for (int r = 1; r <= 5; ++r) m.state.reelTop[static_cast<std::size_t>(r)] = -kCellTwips * stops[r - 1];
  AnimateReels(m);

  ASSERT_EQ(frames.size(), platform.pauses.size());
  ASSERT_GT(frames.size(), 50u);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_TRUE(frames[i].server) << "frame " << i << " on the server";
    EXPECT_TRUE(frames[i].store) << "frame " << i << " in the backing store";
  }

  // A cell animation tick on the reels at rest, handed over the same way.
  m.form.flasher[8].picture = 13;
  window->Sync();
  AwaitFramesTaken();
  EXPECT_TRUE(Server() == FullPaint());
  EXPECT_TRUE(Store() == FullPaint());

  // The comparison sees a frame that never reached the server.
  m.form.reelPictureTop[2] -= kCellTwips;
  EXPECT_FALSE(Server() == FullPaint());
}

}  // namespace
}  // namespace zibor
