#include "assets/ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <set>
#include <string>

// The resource file is compiled into a static library; without this call the
// linker may drop it.
static void InitFontResources() { Q_INIT_RESOURCE(fonts); }

namespace zibor {
namespace {

// Each face once, whichever of the loads below asks for it first.
void Register(const char* file) {
  static std::set<std::string> registered;
  if (!registered.insert(file).second) return;
  InitFontResources();
  const QResource resource(QStringLiteral(":/fonts/") + QString::fromLatin1(file));
  // The fonts are stored as they are: the font database reads them where they
  // lie in the program instead of a copy of each on the heap.
  const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                         static_cast<qsizetype>(resource.size()))
                               : resource.uncompressedData();
  // A font that fails to load falls back to the desktop's own; nothing to report.
  if (!bytes.isEmpty()) QFontDatabase::addApplicationFontFromData(bytes);
}

// Asks the desktop's fonts for one face. Weight and version are fontconfig's:
// a negative value matches any.
bool FontConfigHas(const char* family, int weight, int version) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (weight >= 0) FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  if (version >= 0) FcPatternAddInteger(pattern, FC_FONTVERSION, version);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern, objects);
  const bool has = found != nullptr && found->nfont > 0;
  if (found != nullptr) FcFontSetDestroy(found);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return has;
}

struct Families {
  QString comic;
  QString sans;
};

Families& Chosen() {
  static Families families{QString::fromLatin1(kComicFamily), QString::fromLatin1(kSansFamily)};
  return families;
}

}  // namespace

std::vector<BundledFace> FacesMissingFromDesktop(std::span<const BundledFace> faces) {
  std::vector<BundledFace> missing;
  for (const BundledFace& face : faces)
    if (!FontConfigHas(face.family, face.weight, face.version)) missing.push_back(face);
  return missing;
}

bool DesktopHasFamily(const char* family) { return FontConfigHas(family, -1, -1); }

void LoadGameFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  // A face the desktop already has in the very same version is used from there:
  // registering a second copy costs the start-up a font file parse for nothing.
  for (const BundledFace& face : FacesMissingFromDesktop()) Register(face.file);
  // The look-alikes give way to the originals where the desktop has them.
  if (DesktopHasFamily(kComicOriginal)) Chosen().comic = QString::fromLatin1(kComicOriginal);
  if (DesktopHasFamily(kSansOriginal)) Chosen().sans = QString::fromLatin1(kSansOriginal);
}

void LoadArtFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  // The pictures are lettered with the bundled faces whatever the desktop holds,
  // so they come out the same on every machine that draws them.
  for (const BundledFace& face : kWindowFaces) Register(face.file);
  Register(kArtFace.file);
}

QString ComicFamily() { return Chosen().comic; }

QString SansFamily() { return Chosen().sans; }

}  // namespace zibor
