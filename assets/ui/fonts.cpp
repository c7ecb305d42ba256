#include "assets/ui/fonts.h"

#include <QFontDatabase>
#include <QString>

// The resource file is compiled into a static library; without this call the
// linker may drop it.
static void InitFontResources() { Q_INIT_RESOURCE(fonts); }

namespace zibor {

void LoadGameFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  InitFontResources();
  const char* files[] = {"ComicNeue-Bold.otf", "ComicNeue-Regular.otf", "LiberationSans-Bold.ttf",
                         "LiberationSans-Regular.ttf", "LiberationSerif-Bold.ttf"};
  for (const char* file : files) {
    // A font that fails to load falls back to the desktop's own; nothing to report.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QString::fromLatin1(file));
  }
}

}  // namespace zibor
