// The artwork: every picture at its size and never blank, strips that agree
// with the strip table, the wheel's colours where the ball stops, the marker
// colours, and a WILD loop without a jump.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "assets/ui/artwork.h"
#include "assets/ui/fonts.h"
#include "machine/main_layout.h"
#include "presentation/line_geometry.h"
#include "reels/strips.h"

namespace zibor {
namespace {

// Converting to ARGB32 makes pixel() return unpremultiplied colours, so pictures stored in
// different formats compare like with like.
QImage ImageOf(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// Counts distinct ARGB values, alpha included, as a test that a picture is not blank: a flat fill
// gives 1.
int DistinctColours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

// The share of pixels with alpha above 200. For example, 9,500 such pixels in a 100x100 picture
// give 0.95, which passes the 0.9 bound used below.
double OpaqueShare(const QImage& image) {
  long opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 200 ? 1 : 0;
  }
  return static_cast<double>(opaque) / (image.width() * image.height());
}

// Mean absolute difference per channel, 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
  // Sums the red, green and blue differences and ignores alpha. Only a's size is walked, so b must
  // be at least as large. Two 100x100 pictures that differ by 30 in red everywhere give
  // 30*10000/30000 = 10.
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * a.width() * a.height());
}

// Red must exceed 100 and exceed twice each other channel plus 20. For example, (200, 80, 40)
// passes, since 200 > 180 and 200 > 100. Black needs every channel under 70.
bool IsRed(QRgb c) { return qRed(c) > 100 && qRed(c) > 2 * qGreen(c) + 20 && qRed(c) > 2 * qBlue(c) + 20; }
bool IsBlack(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) < 70; }

// One QApplication and one Artwork serve the whole suite. The application is made only when none
// exists, and argc and argv are static because QApplication keeps referring to them for as long as
// it lives.
class ArtworkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "artwork_test";
      static char* argv[] = {name, nullptr};
      app_ = std::make_unique<QApplication>(argc, argv);
    }
    art_ = std::make_unique<Artwork>();
  }
  // The application must go before the program's statics do.
  static void TearDownTestSuite() {
    // The artwork is released first, while the application it was made under still exists.
    art_.reset();
    app_.reset();
  }

  static std::unique_ptr<QApplication> app_;
  static std::unique_ptr<Artwork> art_;
};

std::unique_ptr<QApplication> ArtworkTest::app_;
std::unique_ptr<Artwork> ArtworkTest::art_;

// Pairs a pixmap owned by the suite's Artwork with the name shown in failures and the size it must
// have.
struct Expected {
  std::string name;
  const QPixmap* pixmap;
  int width, height;
};

TEST_F(ArtworkTest, EveryPictureHasItsSizeAndIsNotBlank) {
  const Artwork& a = *art_;
  std::vector<Expected> all = {
      {"picscreen", &a.Backdrop(), 643, 456},
      {"pandouble", &a.GamblePanel(), 240, 310},
      {"paytable", &a.PaytablePicture(), 522, 480},
  };
  // Each symbol picture and each ImageList frame is 100x100. The 40 line pictures are 30x30.
  for (int i = 0; i < kSymbolCount; ++i) {
    all.push_back({std::string(kSymbolNames[static_cast<std::size_t>(i)]), &a.SymbolPicture(static_cast<Symbol>(i)), 100, 100});
  }
  for (int r = 1; r <= 5; ++r) all.push_back({"reel" + std::to_string(r), &a.Strip(r), 100, 2900});
  for (int i = 1; i <= 19; ++i) all.push_back({"ImageList1 " + std::to_string(i), &a.ImageList1(i), 100, 100});
  for (int i = 1; i <= 20; ++i) all.push_back({"ImageList2 " + std::to_string(i), &a.ImageList2(i), 100, 100});
  for (int i = 1; i <= 40; ++i) all.push_back({"linepics " + std::to_string(i), &a.LinePicture(i), 30, 30});
  struct FaceSize {
    ButtonFace face;
    int w, h;
  };
  const FaceSize faces[] = {{ButtonFace::Lines1, 87, 40}, {ButtonFace::Lines5, 87, 40}, {ButtonFace::Lines10, 87, 40},
                            {ButtonFace::Lines15, 87, 40}, {ButtonFace::Lines20, 87, 40}, {ButtonFace::Bet1, 87, 40},
                            {ButtonFace::Bet2, 87, 40},    {ButtonFace::Bet3, 87, 40},    {ButtonFace::Bet5, 87, 40},
                            {ButtonFace::Bet10, 87, 40},   {ButtonFace::Bet20, 90, 40},   {ButtonFace::Coins, 90, 40},
                            {ButtonFace::DoubleUp, 93, 80}, {ButtonFace::TakeWin, 151, 40},
                            {ButtonFace::BetRed, 53, 25},  {ButtonFace::CancelBet, 80, 25}, {ButtonFace::BetBlack, 53, 25},
                            {ButtonFace::ClosePaytable, 105, 33}};
  // Every listed button face is checked in all three looks, each look at the face's one size.
  for (const FaceSize& f : faces) {
    for (ButtonLook look : {ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Disabled}) {
      all.push_back({"button " + std::to_string(static_cast<int>(f.face)) + "/" + std::to_string(static_cast<int>(look)),
                     &a.Button(f.face, look), f.w, f.h});
    }
  }
  all.push_back({"series banner", &a.SeriesBanner(), 619, 82});
  all.push_back({"no-credit panel", &a.NoCreditPanel(), 329, 41});
  for (const Expected& e : all) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.pixmap->width(), e.width);
    EXPECT_EQ(e.pixmap->height(), e.height);
    // A ratio of 1 means width() and height() are device pixels, so the sizes above are exact
    // pixel sizes.
    EXPECT_DOUBLE_EQ(e.pixmap->devicePixelRatio(), 1.0);
    const QImage image = ImageOf(*e.pixmap);
    // The blank parchment cell is plain on purpose, but still shaded.
    EXPECT_GT(DistinctColours(image), 20);
    EXPECT_GT(OpaqueShare(image), 0.9);
  }
}

// A transparent corner together with an opaque centre shows a round ball on a square. Three of the
// four corners are sampled.
TEST_F(ArtworkTest, BallIsRoundOnATransparentSquare) {
  const QImage ball = ImageOf(art_->Ball());
  ASSERT_EQ(ball.size(), QSize(25, 25));
  EXPECT_EQ(qAlpha(ball.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(ball.pixel(24, 0)), 0);
  EXPECT_EQ(qAlpha(ball.pixel(0, 24)), 0);
  EXPECT_EQ(qAlpha(ball.pixel(12, 12)), 255);
  EXPECT_GT(DistinctColours(ball), 20);
}

TEST_F(ArtworkTest, IconComesInSeveralSizes) {
  const QList<QSize> sizes = art_->AppIcon().availableSizes();
  for (int s : {16, 32, 48, 256}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
  EXPECT_GT(DistinctColours(art_->AppIcon().pixmap(32, 32).toImage()), 20);
}

// A strip stacks its cells vertically, 100 pixels each. Cell 3, for example, is copied from rows
// 300 to 399. QImage equality requires identical pixels.
TEST_F(ArtworkTest, StripsShowTheCellsOfTheStripTable) {
  for (int reel = 1; reel <= kReelCount; ++reel) {
    const QImage strip = ImageOf(art_->Strip(reel));
    for (int cell = 0; cell < kStripCells; ++cell) {
      const Symbol s = kStrips[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(cell)];
      const QImage expected = ImageOf(art_->SymbolPicture(s));
      const QImage shown = strip.copy(0, cell * 100, 100, 100);
      EXPECT_TRUE(shown == expected) << "reel " << reel << " cell " << cell + 1;
    }
  }
}

// Every unordered pair of symbols is compared once, and each pair must differ by more than 12
// levels on average.
TEST_F(ArtworkTest, SymbolsAreDistinctAtAGlance) {
  for (int i = 0; i < kSymbolCount; ++i) {
    for (int j = i + 1; j < kSymbolCount; ++j) {
      const double d = MeanDifference(ImageOf(art_->SymbolPicture(static_cast<Symbol>(i))),
                                      ImageOf(art_->SymbolPicture(static_cast<Symbol>(j))));
      EXPECT_GT(d, 12.0) << kSymbolNames[static_cast<std::size_t>(i)] << " vs " << kSymbolNames[static_cast<std::size_t>(j)];
    }
  }
}

// Samples the middle of each 45-degree sector of the wheel centred at (120,120), measured
// clockwise from twelve o'clock, at three radii. The image's y axis grows downward, hence the
// minus cosine. For k=1 at radius 45 the angle is 67.5 degrees, giving x=lround(161.57)=162 and
// y=lround(102.78)=103, a red sector.
TEST_F(ArtworkTest, WheelSectorsAreBlackFromTwelveOClockThenRed) {
  const QImage panel = ImageOf(art_->GamblePanel());
  for (int k = 0; k < 8; ++k) {
    const double degrees = 22.5 + 45.0 * k;
    const double a = degrees * M_PI / 180.0;
    for (double radius : {45.0, 65.0, 85.0}) {
      const int x = static_cast<int>(std::lround(120 + radius * std::sin(a)));
      const int y = static_cast<int>(std::lround(120 - radius * std::cos(a)));
      const QRgb c = panel.pixel(x, y);
      SCOPED_TRACE(testing::Message() << degrees << " degrees, radius " << radius);
      if (k % 2 == 0) {
        EXPECT_TRUE(IsBlack(c)) << std::hex << c;
      } else {
        EXPECT_TRUE(IsRed(c)) << std::hex << c;
      }
    }
  }
}

TEST_F(ArtworkTest, EachFinalBallPositionRestsOnItsColour) {
  const QImage panel = ImageOf(art_->GamblePanel());
  // Only the even ball positions, 2 to 16, are final resting places. Twips are converted to
  // pixels, and the +12 moves from the ball's corner to the centre of its 25-pixel square. Ball 6,
  // for example, gives 6%4=2, so it must be black.
  for (int ball = 2; ball <= 16; ball += 2) {
    const TwipsPoint at = kBallPosition[static_cast<std::size_t>(ball)];
    const int x = ToPixels(at.left) + 12;
    const int y = ToPixels(at.top) + 12;
    const bool red = ball % 4 == 0;  // 4, 8, 12, 16 red; 2, 6, 10, 14 black
    const QRgb c = panel.pixel(x, y);
    EXPECT_TRUE(red ? IsRed(c) : IsBlack(c)) << "ball " << ball << " colour " << std::hex << c;
  }
}

TEST_F(ArtworkTest, MarkersWearTheirLineColourOrGrey) {
  // Pictures 1 to 20 show each line in its colour, and n+20 shows the same marker in grey. The
  // played colour must lie within a summed channel distance of 60 of the line's colour, and the
  // grey one must have a channel spread under 12.
  for (int n = 1; n <= 20; ++n) {
    const Rgb want = kLineGeometry[static_cast<std::size_t>(n - 1)].colour;
    // A point of the square's face left of the number, below the highlight.
    const QRgb played = ImageOf(art_->LinePicture(n)).pixel(4, 15);
    const QRgb grey = ImageOf(art_->LinePicture(n + 20)).pixel(4, 15);
    SCOPED_TRACE(n);
    EXPECT_LT(std::abs(qRed(played) - want.r) + std::abs(qGreen(played) - want.g) + std::abs(qBlue(played) - want.b), 60);
    EXPECT_LT(std::max({qRed(grey), qGreen(grey), qBlue(grey)}) - std::min({qRed(grey), qGreen(grey), qBlue(grey)}), 12);
    EXPECT_FALSE(ImageOf(art_->LinePicture(n)) == ImageOf(art_->LinePicture(n + 20)));
  }
}

TEST_F(ArtworkTest, WildLoopRunsOnFromTwentyToElevenWithoutAJump) {
  double largestStep = 0;
  // Finds the largest step between consecutive loop frames 11 to 20, so the wrap from 20 back to
  // 11 is judged against steps the loop already takes. If the largest step is 8, for example, the
  // wrap may be at most 10.
  for (int f = 11; f < 20; ++f) {
    largestStep = std::max(largestStep, MeanDifference(ImageOf(art_->ImageList2(f)), ImageOf(art_->ImageList2(f + 1))));
  }
  const double wrap = MeanDifference(ImageOf(art_->ImageList2(20)), ImageOf(art_->ImageList2(11)));
  EXPECT_GT(wrap, 0.0);  // it shimmers: the frames do change
  EXPECT_LE(wrap, largestStep * 1.25);
  EXPECT_LT(wrap, 12.0);
  // The fade starts from the WILD itself and ends on the disc.
  EXPECT_LT(MeanDifference(ImageOf(art_->ImageList2(1)), ImageOf(art_->SymbolPicture(Symbol::WILD))),
            MeanDifference(ImageOf(art_->ImageList2(10)), ImageOf(art_->SymbolPicture(Symbol::WILD))));
}

// Mean HSV saturation of the medallion's square, where the WILD turns.
double MeanSaturation(const QImage& frame) {
  // Averages HSV saturation, from 0 to 1, over the 60x60 square from 20 to 79, which is 3,600
  // pixels.
  double sum = 0;
  int n = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 80; ++x, ++n) sum += QColor(frame.pixel(x, y)).hsvSaturationF();
  return sum / n;
}

TEST_F(ArtworkTest, TheWildTurnsToTheDiscThroughSaturatedFrames) {
  // The turn runs from the WILD itself to the plain disc of frame 10; no frame
  // between them may wash out below its two ends.
  const double wild = MeanSaturation(ImageOf(art_->SymbolPicture(Symbol::WILD)));
  const double disc = MeanSaturation(ImageOf(art_->ImageList2(10)));
  // If the WILD averages 0.6 and the disc 0.5, for example, each frame between them must reach
  // 0.45.
  const double floor = 0.9 * std::min(wild, disc);
  for (int f = 1; f <= 9; ++f)
    EXPECT_GE(MeanSaturation(ImageOf(art_->ImageList2(f))), floor) << "frame " << f;
}

// Where the pixels that pass `test` lie inside the SCATTER's picture: their count and centre.
struct Spot {
  int count = 0;
  double x = 0, y = 0;
};
template <typename Test>
Spot FindSpot(const QImage& frame, Test test) {
  Spot spot;
  for (int y = 14; y < 86; ++y) {
    for (int x = 14; x < 86; ++x) {
      if (!test(frame.pixel(x, y))) continue;
      ++spot.count;
      spot.x += x;
      spot.y += y;
    }
  }
  // Skipping the division when nothing matched avoids dividing by zero. An empty spot reports
  // count 0 at (0,0).
  if (spot.count > 0) {
    spot.x /= spot.count;
    spot.y /= spot.count;
  }
  return spot;
}

TEST_F(ArtworkTest, ScatterSunEntersTopRightSinksAndAGlowRises) {
  const auto sunRed = [](QRgb c) { return qRed(c) > 210 && qGreen(c) < 80 && qBlue(c) < 70; };
  const auto glowWhite = [](QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 235; };
  std::vector<Spot> sun;
  // sun[f-1] holds frame f. Frame 1's centroid must lie right of 60 and above 40, that is top
  // right. The sun's pixel count must then grow through frame 7, frame 12 must sit lower than
  // frame 7, and frame 13 must show none.
  for (int f = 1; f <= 13; ++f) sun.push_back(FindSpot(ImageOf(art_->ImageList1(f)), sunRed));
  EXPECT_GT(sun[0].count, 0) << "frame 1 shows the sun coming in";
  EXPECT_GT(sun[0].x, 60);
  EXPECT_LT(sun[0].y, 40);
  for (int f = 2; f <= 7; ++f) EXPECT_GT(sun[static_cast<std::size_t>(f - 1)].count, sun[static_cast<std::size_t>(f - 2)].count) << "grows, frame " << f;
  EXPECT_GT(sun[11].y, sun[6].y) << "sinks";
  EXPECT_EQ(sun[12].count, 0) << "gone behind the skyline in frame 13";
  std::vector<Spot> glow;
  for (int f = 14; f <= 18; ++f) glow.push_back(FindSpot(ImageOf(art_->ImageList1(f)), glowWhite));
  // ASSERT stops the test before an empty glow's (0,0) centre could be compared as a real height.
  // Decreasing y means the glow rises.
  for (std::size_t i = 0; i < glow.size(); ++i) ASSERT_GT(glow[i].count, 0) << "frame " << 14 + i;
  for (std::size_t i = 1; i < glow.size(); ++i) EXPECT_LT(glow[i].y, glow[i - 1].y) << "rises, frame " << 14 + i;
}

TEST_F(ArtworkTest, ButtonLooksDifferAndDisabledLosesItsColour) {
  for (int f = 0; f < kButtonFaceCount; ++f) {
    const auto face = static_cast<ButtonFace>(f);
    const QImage normal = ImageOf(art_->Button(face, ButtonLook::Normal));
    const QImage pressed = ImageOf(art_->Button(face, ButtonLook::Pressed));
    const QImage disabled = ImageOf(art_->Button(face, ButtonLook::Disabled));
    SCOPED_TRACE(f);
    EXPECT_GT(MeanDifference(normal, pressed), 3.0);
    EXPECT_GT(MeanDifference(normal, disabled), 3.0);
    // Samples the disabled look at the top centre, row 5. A channel spread under 16 means the
    // colour is nearly grey.
    const QRgb centre = disabled.pixel(disabled.width() / 2, 5);
    EXPECT_LT(std::max({qRed(centre), qGreen(centre), qBlue(centre)}) - std::min({qRed(centre), qGreen(centre), qBlue(centre)}), 16);
  }
}

TEST_F(ArtworkTest, GameFontsTravelInsideTheProgram) {
  LoadArtFonts();
  // Paths starting with ":/" name files in Qt's resource system, so the fonts are built into the
  // program. LoadArtFonts must have registered their families for the next check to pass.
  for (const char* file : {":/fonts/ComicNeue-Bold.otf", ":/fonts/LiberationSans-Bold.ttf", ":/fonts/LiberationSerif-Bold.ttf"}) {
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(file))) << file;
  }
  const QStringList families = QFontDatabase::families();
  for (const char* family : {kComicFamily, kSansFamily, kSerifFamily}) {
    EXPECT_TRUE(families.contains(QString::fromLatin1(family))) << family;
  }
}

TEST_F(ArtworkTest, PictureNumbersOutOfRangeGiveTheNearestPicture) {
  // Indices below the range give the first picture and indices above it give the last. Equal cache
  // keys show that the same pixmap data is returned.
  EXPECT_EQ(art_->ImageList1(0).cacheKey(), art_->ImageList1(1).cacheKey());
  EXPECT_EQ(art_->ImageList1(99).cacheKey(), art_->ImageList1(19).cacheKey());
  EXPECT_EQ(art_->ImageList2(-5).cacheKey(), art_->ImageList2(1).cacheKey());
  EXPECT_EQ(art_->LinePicture(41).cacheKey(), art_->LinePicture(40).cacheKey());
  EXPECT_EQ(art_->Strip(6).cacheKey(), art_->Strip(5).cacheKey());
}

}  // namespace
}  // namespace zibor
