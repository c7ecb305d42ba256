#include "game/ui/game_fonts.h"

#include "assets/ui/fonts.h"

namespace zibor {
namespace {

// Every text of the main window is the game's own (digits, amounts, fixed
// words), all in the one font asked for: no fallback fonts are needed, and
// looking for them would sort every font on the desktop at start.
QFont Make(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  return font;
}

}  // namespace

QFont GameFont(GameFontRole role) {
  switch (role) {
    case GameFontRole::Window: return Make(ComicFamily(), 8.25, true);
    case GameFontRole::Coins: return Make(ComicFamily(), 14.25, true);
    case GameFontRole::Dollars: return Make(SansFamily(), 9.75, true);
    case GameFontRole::SpinsLeft: return Make(ComicFamily(), 20.25, true);
    case GameFontRole::Panel: return Make(ComicFamily(), 14.25, true);
    case GameFontRole::PanelButton: return Make(ComicFamily(), 8.25, true);
  }
  return Make(ComicFamily(), 8.25, true);
}

}  // namespace zibor
