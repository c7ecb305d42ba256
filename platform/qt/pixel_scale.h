#pragma once
// The game's windows are drawn one device pixel to a pixel: the cabinet is laid
// out for an 800 x 600 screen, and a scale Qt was asked for from outside (its
// scaling variables) would push it off that screen. What still scales it is the
// desktop's DPI, which the start-up check refuses when it is not 96.

#include <span>

namespace zibor {

// The environment variables through which Qt scales its windows.
std::span<const char* const> QtScalingVariables();

// Clears Qt's scaling variables and turns its high-DPI scaling off. Called
// before the QApplication is made, which reads them once.
void KeepOnePixelPerPixel();

// The DPI the desktop shows the game at: `xftDpi` when the desktop sets one
// other than 96, else 96 times the scale Qt still draws at. A scale other than 1
// is a non-96-DPI desktop like any other.
int EffectiveDesktopDpi(int xftDpi, double devicePixelRatio);

}  // namespace zibor
