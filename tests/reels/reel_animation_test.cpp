/*
 * Drives AnimateReels on a virtual platform, recording the five picture tops at each redraw and
 * pairing each with the pause that follows. It then checks the run frame by frame. In phase 1
 * every reel spins until reel 1 reaches its stop. In phases 2 to 5, each next reel sweeps twice up
 * to its stop while the reel before slides into place. Finally reel 5 settles over 13 frames.
 * Other tests cover timing per reel speed, the fallback for unknown speeds, reading the speed only
 * once, and which landing sounds play.
 */
#include "reels/reel_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "platform/virtual/virtual_platform.h"
#include "tests/support/sound_trace.h"

namespace zibor {
namespace {

using Tops = std::array<int, 5>;  // reels 1..5

// One redraw: the five tops shown and the pause that followed, compared as a whole.
struct Frame {
  Tops tops;
  int pauseMs;
  bool operator==(const Frame&) const = default;
};

class ReelAnimationTest : public ::testing::Test {
 protected:
  ReelAnimationTest() {
    testing::LoadDistinctSounds(platform, m);
    // Each redraw copies reelPictureTop for reels 1 to 5, which is indexed from 1, into shown.
    platform.onRedraw = [this] {
      Tops t{};
      for (int r = 1; r <= 5; ++r) t[static_cast<std::size_t>(r - 1)] = m.form.reelPictureTop[static_cast<std::size_t>(r)];
      shown.push_back(t);
    };
  }

  void SetStops(const std::array<int, 5>& stops) {
    // Stop n maps to a top of -1500 * n, so stop 9 lands at -13500 and stop 22 at -33000.
    for (int r = 1; r <= 5; ++r) m.state.reelTop[static_cast<std::size_t>(r)] = -1500 * stops[static_cast<std::size_t>(r - 1)];
  }
  int ReelTop(int reel) const { return m.state.reelTop[static_cast<std::size_t>(reel)]; }

  // Every frame: what the redraw showed and the pause that followed it.
  std::vector<Frame> Animate() {
    // Both records are cleared so that each Animate call sees only its own frames.
    shown.clear();
    platform.pauses.clear();
    AnimateReels(m);
    EXPECT_EQ(shown.size(), platform.pauses.size()) << "each frame is drawn, then paused";
    std::vector<Frame> frames;
    // Pairs entries up to the shorter list, so a count mismatch, already reported above, cannot
    // index past either list.
    for (std::size_t i = 0; i < std::min(shown.size(), platform.pauses.size()); ++i) frames.push_back({shown[i], platform.pauses[i]});
    return frames;
  }

  Tops FinalTops() const {
    Tops t{};
    for (int r = 1; r <= 5; ++r) t[static_cast<std::size_t>(r - 1)] = m.form.reelPictureTop[static_cast<std::size_t>(r)];
    return t;
  }

  VirtualPlatform platform;
  Machine m{platform};
  std::vector<Tops> shown;
};

int Top(const Frame& f, int reel) { return f.tops[static_cast<std::size_t>(reel - 1)]; }

struct SpeedCase {
  std::int16_t reelSpeed;
  int spinStep;
  int phase1Frames;  // reel 1 at stop 1
  int phase1Last;    // the last t of phase 1
  // Frames per sweep in phases 2 to 5; each of those phases runs two sweeps.
  int sweepFrames;
  std::array<int, 6> pause;  // phases 1..5 (element 0 unused)
  int finalPause;
  int totalMs;  // sum of every pause
};

// Stops 1, 9, 1, 7, 9. The totals are worked out by hand from the timing table.
constexpr SpeedCase kSpeeds[] = {
    {1, 800, 39, -2000, 6, {0, 14, 16, 18, 19, 19}, 10, 546 + 192 + 216 + 228 + 228 + 130},
    {2, 650, 48, -1850, 7, {0, 13, 15, 17, 18, 18}, 11, 624 + 210 + 238 + 252 + 252 + 143},
    {4, 500, 62, -1900, 9, {0, 13, 15, 17, 18, 18}, 13, 806 + 270 + 306 + 324 + 324 + 169},
    {8, 350, 89, -1600, 12, {0, 15, 17, 19, 20, 20}, 17, 1335 + 408 + 456 + 480 + 480 + 221},
    {10, 200, 155, -1600, 21, {0, 15, 17, 19, 20, 20}, 19, 2325 + 714 + 798 + 840 + 840 + 247},
};

TEST_F(ReelAnimationTest, EverySpeedSweepsLandsAndSettlesFrameByFrame) {
  for (const SpeedCase& c : kSpeeds) {
    SCOPED_TRACE("reelSpeed " + std::to_string(c.reelSpeed));
    m.currentPlayer.reelSpeed = c.reelSpeed;
    SetStops({1, 9, 1, 7, 9});
    const std::vector<Frame> frames = Animate();
    // At speed 1 this is 39 phase-1 frames, 4 phases of 2 * 6 frames, and 13 settle frames: 100 in
    // all.
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(c.phase1Frames + 4 * 2 * c.sweepFrames + 13));
    // At speed 1 the pauses add up to 39 * 14 = 546, 12 * 16 = 192, 12 * 18 = 216, 12 * 19 twice,
    // and 13 * 10 = 130.
    EXPECT_EQ(std::accumulate(platform.pauses.begin(), platform.pauses.end(), 0), c.totalMs);

    std::size_t i = 0;
    // Phase 1: reel 1 runs 600 twips below the others, from -32400 down to its stop.
    for (int n = 0; n < c.phase1Frames; ++n, ++i) {
      // t steps by spinStep each frame. At speed 1, frame 38 gives -32400 + 38 * 800 = -2000, the
      // last t before reel 1's stop at -1500.
      const int t = -32400 + n * c.spinStep;
      EXPECT_EQ(frames[i], (Frame{{t + 600, t, t, t, t}, c.pause[1]})) << "phase 1 frame " << n;
    }
    EXPECT_EQ(Top(frames[i - 1], 2), c.phase1Last);
    // Phases 2..5: two sweeps of reel k from 4050 above its stop; reel k - 1
    // slides back 60 a frame from 600 low; reels left of it stand still.
    for (int k = 2; k <= 5; ++k) {
      for (int f = 0; f < 2 * c.sweepFrames; ++f, ++i) {
        SCOPED_TRACE("phase " + std::to_string(k) + " frame " + std::to_string(f));
        // Each sweep restarts after sweepFrames frames. At speed 1, reel 2 (stop 9) starts at
        // -13500 - 4050 = -17550 and is shown at -16950.
        const int t = ReelTop(k) - 4050 + (f % c.sweepFrames) * c.spinStep;
        EXPECT_LE(t, ReelTop(k));
        EXPECT_EQ(frames[i].pauseMs, c.pause[static_cast<std::size_t>(k)]);
        for (int r = 1; r < k - 1; ++r) EXPECT_EQ(Top(frames[i], r), ReelTop(r));
        // The reel before starts 600 below its stop, moves back 60 a frame, and holds at its stop
        // from the tenth frame on. For example, reel 1 shows -1500 + 600 - 60 = -960 at f = 0.
        EXPECT_EQ(Top(frames[i], k - 1), ReelTop(k - 1) + 600 - std::min(60 * (f + 1), 600));
        EXPECT_EQ(Top(frames[i], k), t + 600);
        for (int r = k + 1; r <= 5; ++r) EXPECT_EQ(Top(frames[i], r), t);
      }
    }
    // Reel 5 settles alone, 50 twips a frame.
    for (int n = 0; n <= 12; ++n, ++i)
      EXPECT_EQ(frames[i], (Frame{{ReelTop(1), ReelTop(2), ReelTop(3), ReelTop(4), ReelTop(5) + 600 - 50 * n}, c.finalPause}));
    // Every reel ends at -1500 times its stop.
    EXPECT_EQ(FinalTops(), (Tops{-1500, -13500, -1500, -10500, -13500}));
  }
}

// Frame 0 has t = -32400 with reel 1 shown 600 lower. Reel 3 trails reel 2 by 600 because only the
// sweeping reel carries the offset.
TEST_F(ReelAnimationTest, AtSpeedOneReelOneAndReelTwoMoveAsWorkedOutByHand) {
  m.currentPlayer.reelSpeed = 1;
  SetStops({1, 9, 1, 7, 9});
  const std::vector<Frame> frames = Animate();
  ASSERT_GE(frames.size(), 51u);
  EXPECT_EQ(frames[0], (Frame{{-31800, -32400, -32400, -32400, -32400}, 14}));
  EXPECT_EQ(frames[1], (Frame{{-31000, -31600, -31600, -31600, -31600}, 14}));
  EXPECT_EQ(frames[38], (Frame{{-1400, -2000, -2000, -2000, -2000}, 14}));
  // Phase 2: twelve frames.
  const int reel1[] = {-960, -1020, -1080, -1140, -1200, -1260, -1320, -1380, -1440, -1500, -1500, -1500};
  const int reel2[] = {-16950, -16150, -15350, -14550, -13750, -12950, -16950, -16150, -15350, -14550, -13750, -12950};
  for (int f = 0; f < 12; ++f) {
    const Frame& frame = frames[static_cast<std::size_t>(39 + f)];
    EXPECT_EQ(Top(frame, 1), reel1[f]) << f;
    EXPECT_EQ(Top(frame, 2), reel2[f]) << f;
    EXPECT_EQ(Top(frame, 3), reel2[f] - 600) << f;
    EXPECT_EQ(frame.pauseMs, 16) << f;
  }
}

// Stop 22 is the deepest top, -33000, so reel 1 lands at once with no phase-1 frames. It starts at
// -32400 and slides back 60 a frame, reaching -33000 at frame 9.
TEST_F(ReelAnimationTest, ReelOneAtStop22HasNoPhaseOneAndLandsThroughTheSettle) {
  for (std::int16_t speed : {1, 10}) {
    SCOPED_TRACE(speed);
    m.currentPlayer.reelSpeed = speed;
    // Where the previous spin left the pictures.
    m.form.reelPictureTop = {0, -4500, -6000, -7500, -9000, -10500};
    SetStops({22, 3, 3, 3, 3});
    platform.events.clear();
    const std::vector<Frame> frames = Animate();
    const std::vector<std::string> events = testing::NamedEvents(m, platform);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "play sndReelStop") << "reel 1 lands before any picture moves";
    EXPECT_EQ(events[1], "redraw");
    const int sweep = speed == 1 ? 6 : 21;
    const int step = speed == 1 ? 800 : 200;
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(8 * sweep + 13));
    // Reel 2 sweeps from its stop of -4500 less 4050, shown 600 lower, while reels to its right
    // show the bare t of -8550.
    EXPECT_EQ(frames[0].tops, (Tops{-32460, -4500 - 4050 + 600, -8550, -8550, -8550}));
    for (int f = 0; f < 2 * sweep; ++f) {
      EXPECT_EQ(Top(frames[static_cast<std::size_t>(f)], 1), std::max(-32400 - 60 * (f + 1), -33000)) << f;
      EXPECT_EQ(Top(frames[static_cast<std::size_t>(f)], 2), -8550 + (f % sweep) * step + 600) << f;
    }
    EXPECT_EQ(Top(frames[9], 1), -33000);
    EXPECT_EQ(FinalTops(), (Tops{-33000, -4500, -4500, -4500, -4500}));
  }
}

TEST_F(ReelAnimationTest, EveryPictureEndsExactlyOnItsStop) {
  // Covers the first and last stops and mixed sets, each at every speed in the table.
  const std::array<int, 5> stopSets[] = {{1, 1, 1, 1, 1}, {22, 22, 22, 22, 22}, {21, 2, 22, 1, 20}, {5, 17, 11, 22, 13}};
  for (std::int16_t speed : {1, 2, 4, 8, 10}) {
    for (const auto& stops : stopSets) {
      SCOPED_TRACE(::testing::Message() << "speed " << speed << " stops " << stops[0] << "," << stops[1] << "," << stops[2]
                                        << "," << stops[3] << "," << stops[4]);
      m.currentPlayer.reelSpeed = speed;
      SetStops(stops);
      const std::vector<Frame> frames = Animate();
      ASSERT_FALSE(frames.empty());
      const Tops expected{ReelTop(1), ReelTop(2), ReelTop(3), ReelTop(4), ReelTop(5)};
      EXPECT_EQ(frames.back().tops, expected);
      EXPECT_EQ(FinalTops(), expected);
      // No picture ever shows above its strip's top or below the window's top.
      for (const Frame& f : frames)
        for (int top : f.tops) {
          // No shown top goes past 600 or below the deepest stop less the 4050 sweep run-up, which
          // is -37050.
          EXPECT_LE(top, 600);
          EXPECT_GE(top, -33000 - 4050);
        }
    }
  }
}

TEST_F(ReelAnimationTest, ASpeedWithoutARowRunsAsSpeedOne) {
  SetStops({4, 8, 15, 16, 22});
  m.currentPlayer.reelSpeed = 1;
  const std::vector<Frame> speedOne = Animate();
  // Unknown speeds, including 0, negatives and the int16 extremes, must produce exactly the
  // speed-1 frames and pauses.
  for (std::int16_t speed : {0, 3, 5, 9, 11, -1, 32767, -32768}) {
    m.currentPlayer.reelSpeed = speed;
    EXPECT_EQ(Animate(), speedOne) << "reelSpeed " << speed;
  }
}

TEST_F(ReelAnimationTest, TheSpeedIsTakenOnceWhenTheAnimationStarts) {
  SetStops({4, 8, 15, 16, 22});
  m.currentPlayer.reelSpeed = 10;
  const std::vector<Frame> slow = Animate();
  m.currentPlayer.reelSpeed = 10;
  const auto draw = platform.onRedraw;
  // The wrapped redraw still records each frame, then drops the speed to 1. Matching the slow run
  // shows that AnimateReels reads reelSpeed only at the start.
  platform.onRedraw = [&] {
    draw();
    m.currentPlayer.reelSpeed = 1;  // changed under the running animation
  };
  EXPECT_EQ(Animate(), slow);
}

struct SoundCase {
  const char* name;
  std::array<std::int16_t, 5> scatterCell;  // reels 1..5
  std::int16_t scatterCount;
  std::int16_t freeSpinsAwarded;
  // Each entry is the number of pauses before the sound, then the sound name.
  std::vector<std::string> sounds;  // "after N frames: sound"
};

// Reels land after 39 + 12k frames at speed 1. In these cases a SCATTER on reels 1 to 3 sounds
// even alone, while reels 4 and 5 sound only when scatterCount is 2. With freeSpinsAwarded
// nonzero, no sound plays at all.
TEST_F(ReelAnimationTest, EachReelSoundsAsItLandsAndScattersOnFourAndFiveOnlyInPairs) {
  // Speed 1, stops 1, 9, 1, 7, 9: reels land after 39, 51, 63, 75 and 87 frames.
  const SoundCase cases[] = {
      {"no SCATTER", {0, 0, 0, 0, 0}, 0, 0,
       {"39 sndReelStop", "51 sndReelStop", "63 sndReelStop", "75 sndReelStop", "87 sndReelStop"}},
      {"SCATTERs on reels 1 and 4", {2, 0, 0, 11, 0}, 2, 0,
       {"39 sndReelStop", "39 sndScatter1", "51 sndReelStop", "63 sndReelStop", "75 sndReelStop", "75 sndScatter4",
        "87 sndReelStop"}},
      {"SCATTERs on reels 4 and 5", {0, 0, 0, 10, 15}, 2, 0,
       {"39 sndReelStop", "51 sndReelStop", "63 sndReelStop", "75 sndReelStop", "75 sndScatter4", "87 sndReelStop",
        "87 sndScatter5"}},
      {"a single SCATTER on reel 2", {0, 5, 0, 0, 0}, 1, 0,
       {"39 sndReelStop", "51 sndReelStop", "51 sndScatter2", "63 sndReelStop", "75 sndReelStop", "87 sndReelStop"}},
      {"a single SCATTER on reel 3", {0, 0, 9, 0, 0}, 1, 0,
       {"39 sndReelStop", "51 sndReelStop", "63 sndReelStop", "63 sndScatter3", "75 sndReelStop", "87 sndReelStop"}},
      {"a single SCATTER on reel 4", {0, 0, 0, 12, 0}, 1, 0,
       {"39 sndReelStop", "51 sndReelStop", "63 sndReelStop", "75 sndReelStop", "87 sndReelStop"}},
      {"a single SCATTER on reel 5", {0, 0, 0, 0, 14}, 1, 0,
       {"39 sndReelStop", "51 sndReelStop", "63 sndReelStop", "75 sndReelStop", "87 sndReelStop"}},
      {"three SCATTERs in a series", {1, 0, 7, 0, 15}, 3, 16, {}},
      {"the last spin of a series", {0, 0, 0, 0, 0}, 0, 1, {}},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    m.currentPlayer.reelSpeed = 1;
    SetStops({1, 9, 1, 7, 9});
    // scatterCell is indexed by reel from 1, while the case array starts at reel 1 in element 0.
    for (int r = 1; r <= 5; ++r) m.state.scatterCell[static_cast<std::size_t>(r)] = c.scatterCell[static_cast<std::size_t>(r - 1)];
    m.state.scatterCount = c.scatterCount;
    m.state.freeSpinsAwarded = c.freeSpinsAwarded;
    platform.events.clear();
    platform.waves.clear();
    Animate();
    std::vector<std::string> heard;
    int frames = 0;
    for (const std::string& e : testing::NamedEvents(m, platform)) {
      // Each pause ends a frame, so a play is stamped with the number of frames already finished.
      if (e.rfind("pause ", 0) == 0) ++frames;
      if (e.rfind("play ", 0) == 0) heard.push_back(std::to_string(frames) + " " + e.substr(5));
    }
    EXPECT_EQ(heard, c.sounds);
    // The scatter and free-spin state never changes the frame count, which stays at 100.
    EXPECT_EQ(frames, 100);
  }
}

}  // namespace
}  // namespace zibor
