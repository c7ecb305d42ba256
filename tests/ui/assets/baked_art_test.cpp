// The pictures linked into the program are the ones the drawing code draws now
// (within the painter's rounding, stated below); a damaged block of pictures is refused whole, never read
// past its end.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/ui/art_catalog.h"
#include "assets/ui/artwork.h"
#include "assets/ui/baked_art.h"
#include "assets/ui/fonts.h"
#include "tests/ui/support/qt_application.h"

namespace zibor {
namespace {

std::span<const std::uint8_t> BytesOf(const QByteArray& block) {
  return {reinterpret_cast<const std::uint8_t*>(block.constData()), static_cast<std::size_t>(block.size())};
}

// Drawing the same picture twice in one process can come out a few levels
// apart in a few pixels: the painter's fast paths depend on where in memory
// a picture lies. The pictures count as the same when no channel of any pixel
// is more than 8 levels (of 255) apart and at most a tenth of the pixels
// differ at all. A picture drawn differently (another colour, a shape moved,
// another size) is far outside that.
constexpr int kMostLevels = 8;
constexpr double kMostShare = 0.10;

struct Difference {
  int largest = 0;      // levels, 0..255; 256 when the sizes differ
  double share = 0.0;   // of the pixels
};

Difference Compare(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return {256, 1.0};
  const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Difference d;
  long differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      if (p[col] == q[col]) continue;
      ++differing;
      d.largest = std::max({d.largest, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                            std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
    }
  }
  d.share = static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
  return d;
}

void ExpectSame(const QImage& a, const QImage& b) {
  const Difference d = Compare(a, b);
  EXPECT_LE(d.largest, kMostLevels);
  EXPECT_LE(d.share, kMostShare);
}

// One drawing for the whole file, made the first time it is needed.
const std::vector<art::NamedPicture>& DrawnNow() {
  static const std::vector<art::NamedPicture> drawn = [] {
    ui_test::EnsureQtApplication();
    LoadArtFonts();
    return art::DrawEveryPicture();
  }();
  return drawn;
}

QImage DrawnPicture(const QString& name) {
  for (const art::NamedPicture& picture : DrawnNow())
    if (picture.name == name) return picture.image;
  return {};
}

TEST(BakedArt, LinkedPicturesAreTheOnesDrawnNow) {
  const art::BakedPictures linked(art::LinkedArtBlock());
  ASSERT_FALSE(linked.Empty()) << "no pictures linked into the program";
  EXPECT_EQ(linked.Count(), DrawnNow().size());
  for (const art::NamedPicture& picture : DrawnNow()) {
    SCOPED_TRACE(picture.name.toStdString());
    const QImage baked = linked.Find(picture.name);
    ASSERT_FALSE(baked.isNull());
    ASSERT_EQ(baked.size(), picture.image.size());
    ExpectSame(baked, picture.image);
  }
}

TEST(BakedArt, ArtworkHandsOutTheLinkedPicturesOnFirstAsking) {
  ui_test::EnsureQtApplication();
  const Artwork art;
  EXPECT_EQ(art.PixmapsMade(), 0) << "nothing is made before a window asks";
  const std::vector<std::pair<const QPixmap*, QString>> asked = {
      {&art.Backdrop(), art::names::Backdrop()},
      {&art.Strip(3), art::names::Strip(3)},
      {&art.ImageList1(19), art::names::ImageList1(19)},
      {&art.ImageList2(7), art::names::ImageList2(7)},
      {&art.PaytablePicture(), art::names::Paytable()},
      {&art.Button(ButtonFace::TakeWin, ButtonLook::Pressed), art::names::Button(ButtonFace::TakeWin, ButtonLook::Pressed)},
  };
  for (const auto& [pixmap, name] : asked) {
    SCOPED_TRACE(name.toStdString());
    ExpectSame(pixmap->toImage(), DrawnPicture(name));
  }
  EXPECT_EQ(art.PixmapsMade(), static_cast<int>(asked.size()));
  // Asking again hands out the same pixmap, still where it was.
  EXPECT_EQ(&art.Strip(3), asked[1].first);
  EXPECT_EQ(&art.Backdrop(), asked[0].first);
  EXPECT_EQ(art.PixmapsMade(), static_cast<int>(asked.size()));
}

QByteArray SmallBlock() {
  QImage red(3, 2, QImage::Format_ARGB32_Premultiplied);
  red.fill(Qt::red);
  QImage clear(5, 1, QImage::Format_ARGB32_Premultiplied);
  clear.fill(Qt::transparent);
  return art::PackPictures({{QStringLiteral("red"), red}, {QStringLiteral("clear"), clear}});
}

TEST(BakedArt, PackedPicturesReadBackByName) {
  const QByteArray block = SmallBlock();
  const art::BakedPictures pictures(BytesOf(block));
  ASSERT_EQ(pictures.Count(), 2u);
  EXPECT_EQ(pictures.Find(QStringLiteral("red")).size(), QSize(3, 2));
  EXPECT_EQ(pictures.Find(QStringLiteral("red")).pixel(2, 1), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(pictures.Find(QStringLiteral("clear")).pixel(4, 0)), 0);
  // Kept as the desktop shows them: no alpha where nothing is transparent.
  EXPECT_EQ(pictures.Find(QStringLiteral("red")).format(), QImage::Format_RGB32);
  EXPECT_EQ(pictures.Find(QStringLiteral("clear")).format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(pictures.Find(QStringLiteral("blue")).isNull());
}

TEST(BakedArt, DamagedBlocksHoldNoPictures) {
  const QByteArray whole = SmallBlock();
  struct Case {
    const char* what;
    QByteArray block;
  };
  std::vector<Case> cases = {
      {"empty", QByteArray()},
      {"header only, cut", whole.left(10)},
      {"entries cut", whole.left(40)},
      {"pixels cut", whole.left(whole.size() - 64)},
      {"not ours", QByteArray(whole).replace(0, 8, "NOTZIBOR")},
  };
  QByteArray countTooLarge = whole;
  const std::uint32_t huge = 0xFFFFFFFFu;
  std::memcpy(countTooLarge.data() + 8, &huge, sizeof huge);
  cases.push_back({"count past the end", countTooLarge});
  QByteArray pixelsElsewhere = whole;
  const std::uint64_t far = 1ull << 40;
  std::memcpy(pixelsElsewhere.data() + 16 + 24, &far, sizeof far);  // first entry's pixel offset
  cases.push_back({"pixels past the end", pixelsElsewhere});
  QByteArray narrowRows = whole;
  const std::uint32_t narrow = 4;  // fewer bytes a row than 3 pixels take
  std::memcpy(narrowRows.data() + 16 + 16, &narrow, sizeof narrow);
  cases.push_back({"rows shorter than the width", narrowRows});
  QByteArray unknownLayout = whole;
  const std::uint32_t layout = 7;
  std::memcpy(unknownLayout.data() + 16 + 20, &layout, sizeof layout);
  cases.push_back({"a layout we do not know", unknownLayout});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const art::BakedPictures pictures(BytesOf(c.block));
    EXPECT_TRUE(pictures.Empty());
    EXPECT_TRUE(pictures.Find(QStringLiteral("red")).isNull());
  }
}

}  // namespace
}  // namespace zibor
