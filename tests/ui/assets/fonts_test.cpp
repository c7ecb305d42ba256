// The bundled faces are registered only where the desktop lacks them in that
// very version, and the main window's fonts come out in one face each, with no
// fallback fonts asked for.

#include <fontconfig/fontconfig.h>

#include <QFontInfo>
#include <QResource>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "assets/ui/fonts.h"
#include "game/ui/game_fonts.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/support/qt_application.h"

// Q_INIT_RESOURCE has to be used outside any namespace, so it sits in this global function; it
// registers the compiled "fonts" resource so that ":/fonts/..." paths resolve.
static void InitFontResources() { Q_INIT_RESOURCE(fonts); }

namespace zibor {
namespace {

// Writes a bundled face out of the program's resources into `dir`.
std::string WriteFace(const testing::TempDir& dir, const char* file) {
  // The resource is registered before the lookup below; without it the QResource finds no data and
  // an empty file would be written.
  InitFontResources();
  const QResource resource(QStringLiteral(":/fonts/") + QString::fromLatin1(file));
  const QByteArray bytes = resource.uncompressedData();
  // One file per face name in the temporary directory, so writing the same face twice overwrites
  // the earlier copy.
  const std::string path = (dir / file).string();
  // The unnamed stream is closed at the end of this statement, so the file is complete on disk
  // before fontconfig reads the returned path.
  std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
  return path;
}

// A fontconfig configuration holding only the given font files, current while it lives.
class DesktopWithFonts {
 public:
  // A reference to the current configuration is taken before anything is swapped, so it survives
  // while own_ is current; own_ starts empty and holds only the files added below.
  explicit DesktopWithFonts(const std::vector<std::string>& files)
      : saved_(FcConfigReference(nullptr)), own_(FcConfigCreate()) {
    // A file fontconfig refuses is reported by name, but the remaining files are still added.
    for (const std::string& file : files)
      EXPECT_TRUE(FcConfigAppFontAddFile(own_, reinterpret_cast<const FcChar8*>(file.c_str()))) << file;
    FcConfigSetCurrent(own_);
  }
  // The saved configuration is made current again before either reference this object holds is
  // dropped.
  ~DesktopWithFonts() {
    FcConfigSetCurrent(saved_);
    FcConfigDestroy(saved_);
    FcConfigDestroy(own_);
  }
  // A copy would drop both configurations a second time when it is destroyed.
  DesktopWithFonts(const DesktopWithFonts&) = delete;
  DesktopWithFonts& operator=(const DesktopWithFonts&) = delete;

 private:
  FcConfig* saved_;
  FcConfig* own_;
};

// Reduces faces to their file names, keeping order, so expected and actual face lists are compared
// by file alone.
std::vector<std::string> Files(const std::vector<BundledFace>& faces) {
  std::vector<std::string> files;
  for (const BundledFace& face : faces) files.emplace_back(face.file);
  return files;
}

TEST(BundledFonts, EachFaceIsDescribedAsFontconfigReadsItsFile) {
  testing::TempDir dir;
  std::vector<BundledFace> faces(std::begin(kWindowFaces), std::end(kWindowFaces));
  faces.push_back(kArtFace);
  for (const BundledFace& face : faces) {
    const std::string path = WriteFace(dir, face.file);
    int count = 0;
    // Face index 0 of each file is read; count receives the number of faces in the file.
    FcPattern* read = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
    ASSERT_NE(read, nullptr) << face.file;
    FcChar8* family = nullptr;
    int weight = -1;
    int version = -1;
    double weightValue = -1;
    EXPECT_EQ(FcPatternGetString(read, FC_FAMILY, 0, &family), FcResultMatch);
    // Fontconfig may store the weight as a double rather than an integer; in that case it is
    // truncated, and weight stays -1 if neither form is present.
    if (FcPatternGetInteger(read, FC_WEIGHT, 0, &weight) != FcResultMatch &&
        FcPatternGetDouble(read, FC_WEIGHT, 0, &weightValue) == FcResultMatch)
      weight = static_cast<int>(weightValue);
    EXPECT_EQ(FcPatternGetInteger(read, FC_FONTVERSION, 0, &version), FcResultMatch);
    EXPECT_STREQ(reinterpret_cast<const char*>(family), face.family) << face.file;
    EXPECT_EQ(weight, face.weight) << face.file;
    EXPECT_EQ(version, face.version) << face.file << ": a new font file needs its version here";
    FcPatternDestroy(read);
  }
}

TEST(BundledFonts, OnlyFacesTheDesktopLacksInThatVersionAreMissing) {
  ui_test::EnsureQtApplication();  // fontconfig is set up
  testing::TempDir dir;
  const BundledFace& comicBold = kWindowFaces[0];
  // Both variants keep comicBold's file, so the desktop holds the same family but not the exact
  // version or weight asked for, and each must be reported missing.
  const BundledFace otherVersion{comicBold.file, comicBold.family, comicBold.weight, comicBold.version + 1};
  const BundledFace otherWeight{comicBold.file, comicBold.family, 80, comicBold.version};
  struct Case {
    const char* what;
    std::vector<BundledFace> installed;
    std::vector<BundledFace> asked;
    std::vector<BundledFace> missing;
  };
  const std::vector<BundledFace> all(std::begin(kWindowFaces), std::end(kWindowFaces));
  const std::vector<Case> cases = {
      {"a desktop without them", {}, all, all},
      {"a desktop with all of them", all, all, {}},
      {"a desktop with one", {comicBold}, all, {kWindowFaces[1], kWindowFaces[2], kWindowFaces[3]}},
      {"the same face in another version", {comicBold}, {otherVersion}, {otherVersion}},
      {"the same family in another weight", {comicBold}, {otherWeight}, {otherWeight}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> paths;
    // Installed faces are written from the real bundled files, so the desktop carries the metadata
    // those files hold.
    for (const std::string& file : Files(c.installed)) paths.push_back(WriteFace(dir, file.c_str()));
    // The configuration is current only for this iteration and is restored when the loop body
    // ends, so cases do not leak fonts into one another.
    const DesktopWithFonts desktop(paths);
    // The comparison is by ordered file names, so the missing faces must come back in the order
    // they were asked for.
    EXPECT_EQ(Files(FacesMissingFromDesktop(c.asked)), Files(c.missing)) << c.what;
  }
}

TEST(BundledFonts, TheDesktopHasAFamilyOnlyWhenOneOfItsFontsIsInstalled) {
  ui_test::EnsureQtApplication();
  testing::TempDir dir;
  // Only the first window face is installed, so only its family counts as present.
  const DesktopWithFonts desktop({WriteFace(dir, kWindowFaces[0].file)});
  EXPECT_TRUE(DesktopHasFamily(kComicFamily));
  EXPECT_FALSE(DesktopHasFamily(kComicOriginal));
  EXPECT_FALSE(DesktopHasFamily(kSansFamily));
}

TEST(GameFonts, EachRoleIsOneBoldFaceOfItsFamilyWithoutFallbacks) {
  ui_test::EnsureQtApplication();
  // The fonts are loaded before any role is looked up.
  LoadGameFonts();
  struct Case {
    GameFontRole role;
    QString family;
  };
  for (const Case& c : {Case{GameFontRole::Window, ComicFamily()}, Case{GameFontRole::Coins, ComicFamily()},
                        Case{GameFontRole::Dollars, SansFamily()}, Case{GameFontRole::SpinsLeft, ComicFamily()}}) {
    const QFont font = GameFont(c.role);
    EXPECT_EQ(font.families(), QStringList{c.family});
    // NoFontMerging stops Qt from drawing missing glyphs in other fonts, so what is drawn comes
    // from the one family named above.
    EXPECT_TRUE(font.styleStrategy() & QFont::NoFontMerging);
    const QFontInfo drawn(font);
    EXPECT_EQ(drawn.family(), c.family) << "the face drawn is the one asked for";
    EXPECT_TRUE(drawn.bold());
  }
}

}  // namespace
}  // namespace zibor
