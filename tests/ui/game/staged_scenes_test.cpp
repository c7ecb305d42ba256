// The staged scenes of the main window, measured as a player would judge them:
// a winning line reads in every one of its colours, the free-spin banner's
// text stays clear of Take Win, the coin read-outs sit alike in their boxes,
// and the gamble buttons wear red, gold and black.

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/ui/artwork.h"
#include "assets/ui/panel_art.h"
#include "assets/ui/stroke_art.h"
#include "game/ui/main_view.h"
#include "machine/machine.h"
#include "machine/main_layout.h"
#include "machine/ui/twips.h"
#include "platform/virtual/virtual_platform.h"
#include "presentation/line_geometry.h"
#include "tools/scenes/staged_scenes.h"
#include "tests/ui/support/shared_artwork.h"

namespace zibor {
namespace {

class StagedScenes : public ::testing::Test {
 protected:
  QImage Render() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  const Artwork& art_ = ui_test::SharedArtwork();
  VirtualPlatform platform;
  Machine m{platform};
  MainView view{m, art_};
};


bool Near(QRgb pixel, const QColor& c, int tolerance) {
  return std::abs(qRed(pixel) - c.red()) <= tolerance && std::abs(qGreen(pixel) - c.green()) <= tolerance &&
         std::abs(qBlue(pixel) - c.blue()) <= tolerance;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = art::Luminance(a), lb = art::Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The columns where strokes can be seen: beside reel 1 (right of its markers),
// the four gaps between the reel windows, and beside reel 5 (left of its markers).
bool InAGap(int x) {
  const int markerLeftEdge = Px(kMarkerLeftX + kMarkerSize), markerRightEdge = Px(kMarkerRightX);
  if (x >= markerLeftEdge && x < Px(kReelWindowLeft[0])) return true;
  for (std::size_t r = 0; r + 1 < kReelWindowLeft.size(); ++r)
    if (x >= Px(kReelWindowLeft[r] + kReelWindowWidth) && x < Px(kReelWindowLeft[r + 1])) return true;
  return x >= Px(kReelWindowLeft[4] + kReelWindowWidth) && x < markerRightEdge;
}

TEST_F(StagedScenes, EveryWinningLineReadsInItsColourInTheGaps) {
  for (int line = 1; line <= 20; ++line) {
    m.form = MainForm{};
    scenes::WinningLine(m.form, line);
    const QImage shot = Render();
    const Rgb rgb = kLineGeometry[static_cast<std::size_t>(line - 1)].colour;
    const QColor colour(rgb.r, rgb.g, rgb.b);
    const int top = Px(kReelWindowTop) - 20, bottom = Px(kReelWindowTop + kReelWindowHeight) + 20;

    // The line's own colour, pixel for pixel, where the player can see it.
    std::vector<QPoint> coloured;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (InAGap(x) && Near(shot.pixel(x, y), colour, 16)) coloured.emplace_back(x, y);
    EXPECT_GE(coloured.size(), 300u) << "line " << line;

    // What borders those pixels decides whether they read: the mean of the
    // pixels one and two steps away must stand out from the line's colour.
    double r = 0, g = 0, b = 0;
    int ring = 0;
    for (const QPoint& at : coloured)
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const QPoint n = at + QPoint(dx, dy);
          if (!InAGap(n.x()) || n.y() < top || n.y() >= bottom) continue;
          const QRgb px = shot.pixel(n);
          if (Near(px, colour, 16)) continue;
          r += qRed(px);
          g += qGreen(px);
          b += qBlue(px);
          ++ring;
        }
    ASSERT_GT(ring, 0) << "line " << line;
    const QColor around(static_cast<int>(r / ring), static_cast<int>(g / ring), static_cast<int>(b / ring));
    EXPECT_GE(ContrastRatio(colour, around), 3.0) << "line " << line << " against " << around.name().toStdString();
  }
}

TEST_F(StagedScenes, TheSeriesTextReadsWholeClearOfTakeWin) {
  for (auto stage : {scenes::FreeSpins, scenes::SeriesOver}) {
    m.form = MainForm{};
    stage(m.form, 0);
    const QRect text = view.SpinsLeftTextRect();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(view.rect().contains(text));
    for (const MainView::Hit& hit : view.Buttons()) {
      if (!hit.visible) continue;
      EXPECT_FALSE(text.intersects(hit.rect)) << "text meets button " << static_cast<int>(hit.command);
    }
    // The words are drawn, in the label's blue, inside that rectangle.
    const QImage shot = Render();
    int blue = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
      for (int x = text.left(); x <= text.right(); ++x)
        if (Near(shot.pixel(x, y), QColor(0, 0, 255), 60)) ++blue;
    EXPECT_GT(blue, 200);
  }
  m.form.spinsleft.visible = false;
  EXPECT_TRUE(view.SpinsLeftTextRect().isEmpty());
}

TEST_F(StagedScenes, TheCoinReadOutsSitAlikeInTheirBoxes) {
  scenes::AtRest(m.form);
  m.form.PANELBANK.caption = m.form.LABWIN.caption = m.form.LABLAST.caption = "8888";
  const QImage shot = Render();
  const int labelLeft[3] = {ToPixels(kPANELBANK.left), ToPixels(kLABWIN.left), ToPixels(kLABLAST.left)};
  std::vector<int> pads, centres;
  for (int i = 0; i < 3; ++i) {
    const int boxLeft = labelLeft[i] - art::kReadoutPad;
    QRect ink;
    for (int y = art::kReadoutTop; y < art::kReadoutTop + art::kReadoutHeight; ++y)
      for (int x = boxLeft; x < art::kReadoutRight[i]; ++x)
        if (Near(shot.pixel(x, y), QColor(0, 0, 255), 70)) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty()) << "read-out " << i;
    pads.push_back(ink.left() - boxLeft);
    centres.push_back(ink.center().y());
  }
  const int boxMiddle = art::kReadoutTop + art::kReadoutHeight / 2;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pads[static_cast<std::size_t>(i)], pads[0], 1) << "read-out " << i;
    EXPECT_NEAR(centres[static_cast<std::size_t>(i)], boxMiddle, 2) << "read-out " << i;
  }
}

TEST_F(StagedScenes, TheGambleButtonsAreRedGoldAndBlack) {
  scenes::GambleOpen(m.form);
  m.form.betred.enabled = m.form.cancelbet.enabled = m.form.betblack.enabled = true;
  const QImage shot = Render();
  const QPoint client = PxPoint(kPandouble.left, kPandouble.top) + QPoint(1, 1);
  // A point on each face's glass, below its lettering.
  const auto glass = [&](const TwipsRect& at) {
    const QRect r = PxRect(at).translated(client);
    return QColor(shot.pixel(r.left() + 5, r.bottom() - 5));
  };
  const QColor red = glass(kBetred), gold = glass(kCancelbet), black = glass(kBetblack);
  EXPECT_GT(red.red(), red.green() + 80) << red.name().toStdString();
  EXPECT_GT(gold.red(), 120) << gold.name().toStdString();
  EXPECT_GT(gold.green(), 70);
  EXPECT_LT(gold.blue(), gold.red() - 60);
  EXPECT_LT(std::max({black.red(), black.green(), black.blue()}), 90) << black.name().toStdString();
}

}  // namespace
}  // namespace zibor
