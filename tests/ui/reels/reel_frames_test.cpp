// Each frame of the reel animation reaches the screen before its pause starts:
// at every pause the window's pixels show each strip at the top the core set.

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/ui/artwork.h"
#include "game/ui/main_window.h"
#include "machine/machine.h"
#include "machine/main_layout.h"
#include "machine/ui/twips.h"
#include "platform/virtual/virtual_platform.h"
#include "reels/reel_animation.h"
#include "reels/strips.h"
#include "tests/ui/support/shared_artwork.h"

namespace zibor {
namespace {

// Columns of a reel window, from its left edge, that are compared pixel by pixel.
constexpr int kColumns[] = {3, 37, 50, 71, 96};

class ReelFramesTest : public ::testing::Test {
 protected:

  // The window's pixels as they stand on the screen now.
  QImage Screen() const {
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint viewAt = window->View().mapTo(window.get(), QPoint(0, 0));
    return shot.copy(QRect(viewAt, window->View().size()));
  }

  // How many pixels of reel `reel`'s window differ from its strip drawn at `top` twips.
  int Mismatches(const QImage& screen, int reel, int top) const {
    const QImage strip = art_.Strip(reel).toImage().convertToFormat(QImage::Format_RGB32);
    const int left = Px(kReelWindowLeft[static_cast<std::size_t>(reel - 1)]);
    const int windowTop = Px(kReelWindowTop);
    int wrong = 0;
    for (int y = 0; y < Px(kReelWindowHeight); ++y) {
      const int stripRow = y - Px(top);
      if (stripRow < 0 || stripRow >= strip.height()) continue;
      for (int x : kColumns)
        if (screen.pixel(left + x, windowTop + y) != strip.pixel(x, stripRow)) ++wrong;
    }
    return wrong;
  }

  const Artwork& art_ = ui_test::SharedArtwork();
  VirtualPlatform platform;
  Machine m{platform};
  std::unique_ptr<MainWindow> window;
};


TEST_F(ReelFramesTest, EveryFrameIsOnTheScreenWhenItsPauseStarts) {
  window = std::make_unique<MainWindow>(m, art_);
  m.form.window.visible = true;
  window->Sync();
  ASSERT_TRUE(window->isVisible());
  QCoreApplication::processEvents();

  struct Seen {
    std::array<int, 5> tops;
    std::array<int, 5> wrong;
  };
  std::vector<Seen> frames;
  // As on the desktop: the pause redraws through the window, then blocks.
  platform.onRedraw = [&] {
    window->Sync();
    const QImage screen = Screen();
    Seen s{};
    for (int r = 1; r <= 5; ++r) {
      s.tops[static_cast<std::size_t>(r - 1)] = m.form.reelPictureTop[static_cast<std::size_t>(r)];
      s.wrong[static_cast<std::size_t>(r - 1)] = Mismatches(screen, r, s.tops[static_cast<std::size_t>(r - 1)]);
    }
    frames.push_back(s);
  };

  m.currentPlayer.reelSpeed = 1;
  const int stops[] = {1, 9, 22, 7, 14};
  for (int r = 1; r <= 5; ++r) m.state.reelTop[static_cast<std::size_t>(r)] = -kCellTwips * stops[r - 1];
  AnimateReels(m);

  ASSERT_EQ(frames.size(), 100u);
  ASSERT_EQ(frames.size(), platform.pauses.size());
  for (std::size_t i = 0; i < frames.size(); ++i)
    for (int r = 0; r < 5; ++r)
      EXPECT_EQ(frames[i].wrong[static_cast<std::size_t>(r)], 0)
          << "frame " << i << " reel " << r + 1 << " top " << frames[i].tops[static_cast<std::size_t>(r)];

  // The check can see a stale frame: the screen before the last move differs.
  const QImage last = Screen();
  EXPECT_GT(Mismatches(last, 5, m.state.reelTop[5] + 50), 0);
  EXPECT_EQ(Mismatches(last, 5, m.state.reelTop[5]), 0);
}

// The window repaints only what changed; whatever changed, the screen must then
// match a full paint of the form model.
TEST_F(ReelFramesTest, AfterEachRedrawTheScreenMatchesAFullPaintOfTheForm) {
  window = std::make_unique<MainWindow>(m, art_);
  m.form.window.visible = true;
  window->Sync();
  QCoreApplication::processEvents();

  struct Step {
    const char* name;
    std::function<void(MainForm&)> change;
  };
  const Step steps[] = {
      {"the strips move", [](MainForm& f) { f.reelPictureTop = {0, -1500, -3000, -33000, -600, -12950}; }},
      {"a cell picture shows", [](MainForm& f) { f.flasher[5] = {true, CellPictureList::ImageList2, 14}; }},
      {"nothing changes", [](MainForm&) {}},
      {"the win label counts", [](MainForm& f) { f.LABWIN.caption = "52"; }},
      {"strokes show and a marker hides",
       [](MainForm& f) {
         f.Lineflash[1] = {true, 2190, 2340, 2400, 2550, {192, 0, 192}};
         f.l[4].visible = false;
       }},
      {"the strips move again", [](MainForm& f) { f.reelPictureTop = {0, -32460, -9000, -4500, -21000, -45}; }},
      {"a strip stands low in its window", [](MainForm& f) { f.reelPictureTop[2] = 1500; }},
      {"a cell picture hides and a button greys", [](MainForm& f) {
         f.flasher[5].visible = false;
         f.play[3].enabled = false;
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(m.form);
    window->Sync();
    const QImage full = window->View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(Screen() == full);
  }
  // Above the strip that stands low, the window shows the backdrop.
  const QImage screen = Screen();
  const QImage backdrop = art_.Backdrop().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect bare(Px(kReelWindowLeft[1]), Px(kReelWindowTop), Px(kReelWindowWidth), Px(1500));
  int wrong = 0;
  for (int y = bare.top(); y <= bare.bottom(); ++y)
    for (int x = bare.left(); x <= bare.right(); ++x) wrong += screen.pixel(x, y) != backdrop.pixel(x, y) ? 1 : 0;
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zibor
