// The nineteen waves travel inside the program: the desktop platform finds each
// of them by name, whole, and nothing under a name it does not have.

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/qt_platform.h"
#include "platform/wave_image.h"
#include "tests/ui/support/qt_application.h"

namespace zibor {
namespace {

TEST(WaveResources, EachOfTheNineteenLoadsAsAPlayableWave) {
  ui_test::EnsureQtApplication();
  QtPlatform platform;
  for (int id = 101; id <= 119; ++id) {
    const auto bytes = platform.LoadResource("RESOURCE_ID_" + std::to_string(id), "WAVE");
    ASSERT_TRUE(bytes.has_value()) << "RESOURCE_ID_" << id;
    const auto wave = ParseWaveImage(*bytes);
    ASSERT_TRUE(wave.has_value()) << "RESOURCE_ID_" << id;
    EXPECT_GT(wave->frameCount, 1000U) << "RESOURCE_ID_" << id;
  }
  EXPECT_FALSE(platform.LoadResource("RESOURCE_ID_120", "WAVE").has_value());
  EXPECT_FALSE(platform.LoadResource("RESOURCE_ID_101", "BITMAP").has_value());
  EXPECT_FALSE(platform.LoadResource("", "WAVE").has_value()) << "the folder of the waves is no wave";
}

// A wave is played where it lies in the program: two platforms hand out the very
// same bytes, so neither made a copy of its own.
TEST(WaveResources, AreViewsOfTheProgramNotCopies) {
  ui_test::EnsureQtApplication();
  QtPlatform first;
  QtPlatform second;
  for (int id = 101; id <= 119; ++id) {
    const std::string name = "RESOURCE_ID_" + std::to_string(id);
    const auto a = first.LoadResource(name, "WAVE");
    const auto b = second.LoadResource(name, "WAVE");
    ASSERT_TRUE(a && b) << name;
    EXPECT_EQ(a->data(), b->data()) << name;
    EXPECT_EQ(a->size(), b->size()) << name;
  }
}

}  // namespace
}  // namespace zibor
