// The test support's own PulseAudio servers stay in their own folders, whatever
// the environment of whoever runs the tests says.

#include "tests/ui/support/pulse_null_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zibor::sound_test {
namespace {

// Sets variables for the life of a test and puts the old values back.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
      setenv(name.c_str(), value.c_str(), 1);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, old] : saved_) {
      if (old)
        setenv(name.c_str(), old->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(PulseServerEnvironment, TheServersEntriesReplaceTheCallersOfTheSameName) {
  ScopedEnvironment caller({{"PULSE_RUNTIME_PATH", "/tmp/callers"}, {"HOME", "/tmp/callers-home"}, {"ZIBOR_KEPT", "yes"}});
  const auto env = EnvironmentWith({"PULSE_RUNTIME_PATH=/tmp/mine", "HOME=/tmp/my-home"});
  auto entriesOf = [&](const std::string& name) {
    return std::count_if(env.begin(), env.end(), [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
  };
  EXPECT_EQ(entriesOf("PULSE_RUNTIME_PATH"), 1);
  EXPECT_EQ(entriesOf("HOME"), 1);
  EXPECT_NE(std::find(env.begin(), env.end(), "PULSE_RUNTIME_PATH=/tmp/mine"), env.end());
  EXPECT_NE(std::find(env.begin(), env.end(), "HOME=/tmp/my-home"), env.end());
  EXPECT_NE(std::find(env.begin(), env.end(), "ZIBOR_KEPT=yes"), env.end()) << "other entries are passed on";
}

// Two servers at once while the caller's PulseAudio folders all name one shared
// folder: each starts, in a folder of its own.
TEST(PulseServerEnvironment, TwoServersStartBesideACallersSharedFolder) {
  char pattern[] = "/tmp/zibor-shared-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string shared = pattern;
  {
    ScopedEnvironment caller({{"PULSE_RUNTIME_PATH", shared}, {"XDG_RUNTIME_DIR", shared}, {"XDG_CONFIG_HOME", shared},
                              {"HOME", shared}});
    PulseNullSink first;
    PulseNullSink second(PulseNullSink::Kind::Recording);
    EXPECT_TRUE(first.Ready()) << "pulseaudio did not start";
    EXPECT_TRUE(second.Ready()) << "pulseaudio did not start beside another";
    EXPECT_NE(first.Address(), second.Address());
  }
  std::error_code ignored;
  std::filesystem::remove_all(shared, ignored);
}

}  // namespace
}  // namespace zibor::sound_test
