#include "assets/ui/fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>

// The resource file is compiled into a static library; without this call the
// linker may drop it.
static void InitFontResources() { Q_INIT_RESOURCE(fonts); }

namespace zibor {
namespace {

void Register(std::initializer_list<const char*> files) {
  InitFontResources();
  for (const char* file : files) {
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
}

}  // namespace

void LoadGameFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  Register({"ComicNeue-Bold.otf", "ComicNeue-Regular.otf", "LiberationSans-Bold.ttf", "LiberationSans-Regular.ttf"});
}

void LoadArtFonts() {
  LoadGameFonts();
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  Register({"LiberationSerif-Bold.ttf"});
}

}  // namespace zibor
