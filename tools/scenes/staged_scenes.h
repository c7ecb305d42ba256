#pragma once
// Scenes of the main window staged by hand in its form model: the cabinet at
// rest, a winning line in each line's colour, the gamble, a free-spin series
// running and completed, and the short-credit panel. The scene_shots tool
// photographs them and the front-end tests measure them.

#include <string>
#include <vector>

#include "machine/main_form.h"

namespace zibor::scenes {

struct Scene {
  std::string name;  // also the picture's file name, without ".png"
  void (*stage)(MainForm&, int);
  int argument;  // the line for a winning-line scene
};

void AtRest(MainForm& f, int = 0);
// The strokes of `line` (1..20) on, its marker hidden and its five cells covered.
void WinningLine(MainForm& f, int line);
// A run of three on line 4 with its WILD shown as the X2 disc: the README's win.
void ShowcaseWin(MainForm& f, int = 0);
void GambleOpen(MainForm& f, int = 0);
void FreeSpins(MainForm& f, int = 0);
void SeriesOver(MainForm& f, int = 0);
void NoCredit(MainForm& f, int = 0);

std::vector<Scene> AllScenes();

}  // namespace zibor::scenes
