// One device pixel to a pixel: Qt's scaling variables are cleared before Qt
// starts, and a scale that still reaches the game counts as the DPI it makes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "platform/qt/pixel_scale.h"

namespace zibor {
namespace {

TEST(PixelScale, EveryScalingVariableIsClearedAndQtsOwnScalingTurnedOff) {
  for (const char* name : QtScalingVariables()) ::setenv(name, "2", 1);
  KeepOnePixelPerPixel();
  for (const char* name : QtScalingVariables()) {
    const char* value = std::getenv(name);
    if (std::string(name) == "QT_ENABLE_HIGHDPI_SCALING") {
      ASSERT_NE(value, nullptr);
      EXPECT_STREQ(value, "0");
    } else {
      EXPECT_EQ(value, nullptr) << name << " is still set";
    }
  }
  ::unsetenv("QT_ENABLE_HIGHDPI_SCALING");
}

TEST(PixelScale, TheScalesPlayersSetAreAmongTheVariables) {
  const auto variables = QtScalingVariables();
  for (const std::string wanted : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                                   "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI"}) {
    bool found = false;
    for (const char* name : variables) found = found || wanted == name;
    EXPECT_TRUE(found) << wanted;
  }
}

struct DpiCase {
  int xftDpi;
  double ratio;
  int dpi;
};

TEST(PixelScale, AScaleOtherThanOneIsANon96DpiDesktop) {
  const DpiCase cases[] = {
      {96, 1.0, 96},  {96, 2.0, 192},  {96, 1.25, 120}, {96, 1.0000001, 96},
      {120, 1.0, 120}, {120, 1.25, 120},  // the desktop's own DPI is what it says
      {96, 0.0, 96},  {96, -1.0, 96},  {96, std::numeric_limits<double>::quiet_NaN(), 96},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EffectiveDesktopDpi(c.xftDpi, c.ratio), c.dpi) << c.xftDpi << " at " << c.ratio;
}

}  // namespace
}  // namespace zibor
