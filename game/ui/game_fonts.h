#pragma once
// The fonts of the main window. Comic Sans MS and Arial are rarely on Linux;
// the program ships open look-alikes (Comic Neue, Liberation Sans) and uses
// them where the desktop lacks the originals. Needs LoadGameFonts first.

#include <QFont>

namespace zibor {

enum class GameFontRole { Window, Coins, Dollars, SpinsLeft, Panel, PanelButton };

QFont GameFont(GameFontRole role);

}  // namespace zibor
