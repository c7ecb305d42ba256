#pragma once
// The fonts of the main window. Comic Sans MS and Arial are rarely on Linux;
// the program ships open look-alikes (Comic Neue, Liberation Sans) and asks for
// them right after the original names.

#include <QFont>

namespace zibor {

enum class GameFontRole { Window, Coins, Dollars, SpinsLeft, Panel, PanelButton };

QFont GameFont(GameFontRole role);

}  // namespace zibor
