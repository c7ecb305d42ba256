// The real game's sounds at a PulseAudio null sink that never takes back what
// it has rendered, so its monitor records every sample the game sends exactly
// once: a refused bet's sound heard whole, and a played session in which no
// sound loses its start.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "machine/main_layout.h"
#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/game_window.h"
#include "tests/e2e/support/x_input.h"
#include "tests/e2e/support/x_server.h"
#include "tests/e2e/support/x_windows.h"
#include "tests/support/files.h"
#include "tests/support/heard_sound.h"
#include "tests/support/sound_finder.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/support/pulse_null_sink.h"

#ifndef ZIBOR_WAVE_DIR
#error "the build tells where the waves are written"
#endif

namespace zibor {
namespace {

using namespace std::chrono_literals;
using sound_test::MonitorRecorder;
using sound_test::PulseNullSink;

constexpr int kRate = MonitorRecorder::kRate;

std::vector<std::uint8_t> ReadWave(int resource) {
  std::ifstream file(std::string(ZIBOR_WAVE_DIR) + "/RESOURCE_ID_" + std::to_string(resource) + ".wav", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The game in a folder of its own, under its own X server and sound server,
// with the sink's monitor recorded from before it starts.
class GameWithSound : public ::testing::Test {
 protected:
  void Start() {
    ASSERT_TRUE(x_.Ready()) << "Xvfb did not start";
    ASSERT_TRUE(sound_.Ready()) << "pulseaudio did not start";
    ASSERT_TRUE(recorder_.WaitFor([&] { return recorder_.Count() > 0; }, 10.0)) << "the monitor records nothing";
    game_ = std::make_unique<e2e::ChildProcess>(
        std::vector<std::string>{ZIBOR_EXECUTABLE}, dir_.path(),
        std::vector<std::string>{"DISPLAY=" + x_.Display(), "QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + dir_.path().string(),
                                 "PULSE_SERVER=" + sound_.Address()});
    ASSERT_TRUE(conn_.Open());
    const auto main = conn_.WaitForWindow("Current Player", 30s);
    ASSERT_TRUE(main.has_value()) << "the main window never appeared";
    window_ = main->window;
    // The start-up chime, then quiet.
    ASSERT_TRUE(recorder_.WaitForSound(0.01, 10.0)) << "the start-up chime is not heard";
    ASSERT_TRUE(recorder_.Wait(0.5));
    ASSERT_TRUE(recorder_.WaitFor([&] { return recorder_.LastRms(kRate / 5) < 0.0005; }, 5.0));
  }
  void TearDown() override {
    if (game_) {
      conn_.RequestClose(window_);
      game_->WaitForExit(10s);
      game_->Stop();
    }
  }
  void ClickBet1() {
    const auto at = e2e::ControlCentre(conn_, window_, TwipsRect{kButtonLeft[0], kPlayTop, kButtonWidth, kButtonHeight});
    ASSERT_TRUE(at.has_value());
    ASSERT_TRUE(e2e::Click(x_.Display(), *at));
  }

  e2e::Xvfb x_{"1024x768x24"};
  PulseNullSink sound_{PulseNullSink::Kind::Recording};
  MonitorRecorder recorder_{sound_.Address()};
  testing::TempDir dir_;
  std::unique_ptr<e2e::ChildProcess> game_;
  e2e::XConnection conn_{x_.Display()};
  Window window_ = 0;
};

// With no credit, BET 1 is refused with its sound, three times over: each time
// the whole of it reaches the loudspeaker, to its last sample.
TEST_F(GameWithSound, ARefusedBetIsHeardWhole) {
  Start();  // a first start in an empty folder: a player with no credit
  const std::vector<double> expected = testing::AsRecorded(ReadWave(107));
  constexpr double kLevel = 0.004;
  const auto want = testing::AudibleSpan(expected, kLevel);
  ASSERT_TRUE(want.has_value());
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::size_t from = recorder_.Count();
    ClickBet1();
    ASSERT_TRUE(recorder_.WaitForSound(0.01, 5.0)) << "attempt " << attempt << ": never heard";
    ASSERT_TRUE(recorder_.Wait(1.0));
    const std::vector<double> heard = recorder_.Samples(from);
    const auto got = testing::AudibleSpan(heard, kLevel);
    ASSERT_TRUE(got.has_value());
    EXPECT_GE(static_cast<double>(got->length()), static_cast<double>(want->length()) - 0.005 * kRate)
        << "attempt " << attempt << ": heard " << got->length() << " samples of " << want->length();
    EXPECT_NEAR(testing::Energy(heard, got->first, got->last + 1) / testing::Energy(expected, want->first, want->last + 1), 1.0,
                0.05)
        << "attempt " << attempt << ": heard " << got->length() << " samples of " << want->length();
  }
}

// Spin after spin with the space bar, sounds cutting one another as they do:
// every sound heard 40 ms into itself was heard from its start too.
TEST_F(GameWithSound, APlayedSessionLosesNoSoundStart) {
  testing::WriteBytes(dir_ / "zibor1.dat", testing::BobRecord());  // credit for every spin
  const std::size_t from = recorder_.Count();
  Start();
  ClickBet1();
  for (int spin = 1; spin < 10; ++spin) {
    std::this_thread::sleep_for(3500ms);  // the reels, the sounds and much of any roll-up
    ASSERT_TRUE(e2e::PressKey(x_.Display(), "space"));
  }
  std::this_thread::sleep_for(4s);
  const std::vector<double> session = recorder_.Samples(from);

  testing::SoundFinder finder;
  for (int resource = 101; resource <= 119; ++resource) finder.Add(resource, testing::AsRecorded(ReadWave(resource)));
  const auto starts = finder.Find(session, 6.0);  // past the fade of a sound cut
  const auto middles = finder.Find(session, 40.0);
  // Five reels come to rest every spin, each with its sound.
  ASSERT_GE(middles.size(), 30U) << "the game's sounds are not found in the recording";
  int lost = 0;
  for (const auto& middle : middles) {
    const bool started = std::any_of(starts.begin(), starts.end(), [&](const auto& s) {
      return s.resource == middle.resource && (s.start > middle.start ? s.start - middle.start : middle.start - s.start) <= 2;
    });
    if (!started) {
      ++lost;
      ADD_FAILURE() << "RESOURCE_ID_" << middle.resource << " at " << static_cast<double>(middle.start) / kRate
                    << " s was heard without its start";
    }
  }
  EXPECT_EQ(lost, 0) << "of " << middles.size() << " sounds";
}

}  // namespace
}  // namespace zibor
