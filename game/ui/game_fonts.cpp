#include "game/ui/game_fonts.h"

#include <QStringList>

namespace zibor {
namespace {

QFont Make(const QStringList& families, double points, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

const QStringList kComic{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")};
const QStringList kArial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};

}  // namespace

QFont GameFont(GameFontRole role) {
  switch (role) {
    case GameFontRole::Window: return Make(kComic, 8.25, true);
    case GameFontRole::Coins: return Make(kComic, 14.25, true);
    case GameFontRole::Dollars: return Make(kArial, 9.75, true);
    case GameFontRole::SpinsLeft: return Make(kComic, 20.25, true);
    case GameFontRole::Panel: return Make(kComic, 14.25, true);
    case GameFontRole::PanelButton: return Make(kComic, 8.25, true);
  }
  return Make(kComic, 8.25, true);
}

}  // namespace zibor
