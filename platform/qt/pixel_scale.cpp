#include "platform/qt/pixel_scale.h"

#include <cmath>
#include <cstdlib>

namespace zibor {
namespace {

// Qt 6 reads the first six; the last three are Qt 5's, which some desktops
// still set for every program.
constexpr const char* kVariables[] = {
    "QT_SCALE_FACTOR",          "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
    "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DPI_ADJUSTMENT_POLICY", "QT_USE_PHYSICAL_DPI",
    "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO", "QT_FONT_DPI",
};

}  // namespace

std::span<const char* const> QtScalingVariables() { return kVariables; }

void KeepOnePixelPerPixel() {
  for (const char* name : kVariables) ::unsetenv(name);
  // Without this Qt scales by the desktop's DPI on its own (Xft.dpi 120 is a
  // scale of 1.25); the game measures that DPI itself and refuses it.
  ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
}

int EffectiveDesktopDpi(int xftDpi, double devicePixelRatio) {
  if (xftDpi != 96) return xftDpi;
  if (!std::isfinite(devicePixelRatio) || devicePixelRatio <= 0) return 96;
  return static_cast<int>(std::lround(96 * devicePixelRatio));
}

}  // namespace zibor
