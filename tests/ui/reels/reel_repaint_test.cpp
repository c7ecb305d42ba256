// A reel frame repaints only the reel windows whose strip moved and the cells
// whose picture changed. Whatever it leaves alone must already be right: after
// each redraw the window's pixels equal a full paint of the form, with cell
// pictures and a winning-line stroke over the reels and reels at rest among
// moving ones.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

QRect ReelWindowRect(int reel) {
  return PxRect({kReelWindowLeft[static_cast<std::size_t>(reel - 1)], kReelWindowTop, kReelWindowWidth, kReelWindowHeight});
}

// Notes the region of every paint event the view gets.
class PaintRecorder : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

class ReelRepaintTest : public ::testing::Test {
 protected:

  void Show() {
    window = std::make_unique<MainWindow>(m, art_);
    m.form.window.visible = true;
    window->Sync();
    QCoreApplication::processEvents();
    window->View().installEventFilter(&recorder);
  }

  // Redraws through the window as the game does, and returns what it painted.
  QRegion Redraw() {
    recorder.painted = QRegion();
    window->Sync();
    return recorder.painted;
  }

  // The window's pixels as they stand on the screen now.
  QImage Screen() const {
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint viewAt = window->View().mapTo(window.get(), QPoint(0, 0));
    return shot.copy(QRect(viewAt, window->View().size()));
  }

  // The whole view painted afresh from the form.
  QImage FullPaint() const { return window->View().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Over the reels: a WILD frame on reel 2, a SCATTER frame on reel 5 and a
  // winning-line stroke across all five windows.
  void ShowOverlays() {
    m.form.flasher[5] = {true, CellPictureList::ImageList2, 14};
    m.form.flasher[13] = {true, CellPictureList::ImageList1, 7};
    m.form.Lineflash[2] = {true, 810, 1900, 8790, 4300, {255, 255, 0}};
  }

  const Artwork& art_ = ui_test::SharedArtwork();
  VirtualPlatform platform;
  Machine m{platform};
  std::unique_ptr<MainWindow> window;
  PaintRecorder recorder;
};


TEST_F(ReelRepaintTest, EveryFrameOfASpinMatchesAFullPaint) {
  Show();
  ShowOverlays();
  window->Sync();

  struct Frame {
    std::array<int, 6> tops;
    QRegion painted;
    bool matches;
  };
  std::vector<Frame> frames;
  platform.onRedraw = [&] {
    const QRegion painted = Redraw();
    frames.push_back({m.form.reelPictureTop, painted, Screen() == FullPaint()});
  };
  m.currentPlayer.reelSpeed = 1;
  const int stops[] = {3, 17, 8, 22, 11};
  for (int r = 1; r <= 5; ++r) m.state.reelTop[static_cast<std::size_t>(r)] = -kCellTwips * stops[r - 1];
  AnimateReels(m);
  ASSERT_EQ(frames.size(), platform.pauses.size());
  ASSERT_GT(frames.size(), 50u);

  int framesWithReelsAtRest = 0;
  std::array<int, 6> before = frames.front().tops;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    EXPECT_TRUE(f.matches) << "frame " << i;
    bool someAtRest = false;
    for (int r = 1; r <= 5; ++r) {
      const bool moved = f.tops[static_cast<std::size_t>(r)] != before[static_cast<std::size_t>(r)];
      if (i == 0) continue;
      const QRegion onReel = f.painted & ReelWindowRect(r);
      if (moved)
        EXPECT_EQ(onReel, QRegion(ReelWindowRect(r))) << "frame " << i << ": reel " << r << " moved";
      else
        EXPECT_TRUE(onReel.isEmpty()) << "frame " << i << ": reel " << r << " is at rest";
      someAtRest = someAtRest || !moved;
    }
    if (someAtRest) ++framesWithReelsAtRest;
    before = f.tops;
  }
  // The spin reached its later phases, where landed reels rest beside moving ones.
  EXPECT_GT(framesWithReelsAtRest, 10);

  // The comparison sees a strip left stale: move one without redrawing.
  m.form.reelPictureTop[3] -= kCellTwips;
  EXPECT_FALSE(Screen() == FullPaint());
  EXPECT_FALSE(Redraw().isEmpty());
  EXPECT_TRUE(Screen() == FullPaint());
}

// Steps as the cell animations and the reels make them, each redrawn and
// compared with a full paint.
TEST_F(ReelRepaintTest, CellAndStripChangesMatchAFullPaint) {
  Show();
  window->Sync();

  struct Step {
    const char* name;
    std::function<void(MainForm&)> change;
    int cellReel;  // when only one cell changes: its reel, whose window holds all that is painted
  };
  const Step steps[] = {
      {"the strips move under a stroke and two cell pictures",
       [this](MainForm& f) {
         ShowOverlays();
         f.reelPictureTop = {0, -4500, -12000, -27300, -9000, -19500};
       },
       0},
      {"reel 1 rests while the others move", [](MainForm& f) { f.reelPictureTop = {0, -4500, -12600, -27900, -9600, -20100}; }, 0},
      {"the WILD frame advances on reel 2 at rest", [](MainForm& f) { f.flasher[5].picture = 15; }, 2},
      {"the SCATTER frame advances on reel 5 at rest", [](MainForm& f) { f.flasher[13].picture = 8; }, 5},
      {"a cell picture shows on reel 4 while reels 1 and 3 move",
       [](MainForm& f) {
         f.flasher[11] = {true, CellPictureList::ImageList2, 3};
         f.reelPictureTop[1] = -3000;
         f.reelPictureTop[3] = -13200;
       },
       0},
      {"the WILD picture on reel 2 hides", [](MainForm& f) { f.flasher[5].visible = false; }, 2},
      {"a strip stands low in its window while the stroke shows",
       [](MainForm& f) {
         f.reelPictureTop[4] = 1200;
         f.reelPictureTop[2] = -6000;
       },
       0},
      {"the low strip climbs back", [](MainForm& f) { f.reelPictureTop[4] = 600; }, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(m.form);
    const QRegion painted = Redraw();
    EXPECT_TRUE(Screen() == FullPaint());
    if (step.cellReel != 0) {
      // One cell's square, inside its reel's window.
      EXPECT_EQ(painted.boundingRect().size(), QSize(100, 100));
      EXPECT_TRUE(ReelWindowRect(step.cellReel).contains(painted.boundingRect()));
    }
  }
}

}  // namespace
}  // namespace zibor
