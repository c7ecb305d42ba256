// What a player hears from the game's sound requests: the real waves, played
// by the same one-at-a-time player the desktop uses, in step with the virtual
// clock. A new request cuts the sound playing, a loop goes on until something
// else is played, and a sound that was not loaded changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "machine/sounds.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/wave_player.h"
#include "platform/wave_voice.h"
#include "tests/support/temp_dir.h"

#ifndef ZIBOR_WAVE_DIR
#error "the build tells where the waves are written"
#endif

namespace zibor {
namespace {

constexpr std::uint32_t kRate = 44100;
using Frames = std::vector<std::int16_t>;

// The virtual platform with a loudspeaker: play requests go to a wave player,
// and every pause of the game lets it sound for that long.
class ListeningPlatform : public VirtualPlatform {
 public:
  void PlayWave(ResourceBytes wave, bool looped) override {
    VirtualPlatform::PlayWave(wave, looped);
    player.Play(wave, looped);
  }
  void StopWave() override {
    VirtualPlatform::StopWave();
    player.Stop();
  }
  void Pause(int ms) override {
    VirtualPlatform::Pause(ms);
    Listen(ms);
  }
  // What reaches the ears in the next `ms` milliseconds.
  void Listen(int ms) {
    const auto frames = static_cast<std::size_t>(ms) * kRate / 1000;
    Frames out(2 * frames);
    player.Fill(out.data(), frames);
    heard.insert(heard.end(), out.begin(), out.end());
  }

  WavePlayer player{kRate};
  Frames heard;
};

std::vector<std::uint8_t> ReadWave(int resource) {
  std::ifstream file(std::string(ZIBOR_WAVE_DIR) + "/RESOURCE_ID_" + std::to_string(resource) + ".wav",
                     std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file ? bytes : std::vector<std::uint8_t>{};
}

class SoundContract : public ::testing::Test {
 protected:
  SoundContract() {
    for (int id = 101; id <= 119; ++id) platform.resources.push_back({"RESOURCE_ID_" + std::to_string(id), ReadWave(id)});
    LoadSounds(m);
  }

  ResourceBytes Buffer(Sound s) const { return m.sounds[static_cast<std::size_t>(s)]; }

  // The first `ms` milliseconds of a sound alone, played from its start.
  Frames Alone(Sound s, int ms, bool looped = false) const {
    WaveVoice voice(Buffer(s), looped, kRate);
    const auto frames = static_cast<std::size_t>(ms) * kRate / 1000;
    Frames out(2 * frames, 0);
    voice.Render(out.data(), frames);
    return out;
  }

  static Frames Slice(const Frames& f, int fromMs, int toMs) {
    const auto at = [](int ms) { return static_cast<std::ptrdiff_t>(2 * (static_cast<std::size_t>(ms) * kRate / 1000)); };
    return Frames(f.begin() + at(fromMs), f.begin() + at(toMs));
  }

  testing::TempDir dir;
  ListeningPlatform platform;
  Machine m{platform, dir.path()};
};

TEST_F(SoundContract, AllNineteenAreLoadedInResourceOrder) {
  for (int i = 0; i < kSoundCount; ++i) {
    EXPECT_TRUE(std::ranges::equal(m.sounds[static_cast<std::size_t>(i)], ReadWave(kFirstSoundResource + i))) << "sound " << i;
  }
}

TEST_F(SoundContract, AReelStopIsCutAtOnceByItsScatterSound) {
  playSound(m, Sound::sndReelStop);
  playSound(m, Sound::sndScatter1);
  platform.Listen(700);
  // Only the scatter sound is heard, whole, then silence.
  EXPECT_EQ(platform.heard, Alone(Sound::sndScatter1, 700));
  ASSERT_EQ(platform.waves.size(), 2U);
  EXPECT_EQ(platform.waves[0].wave, Buffer(Sound::sndReelStop).data());
  EXPECT_EQ(platform.waves[1].wave, Buffer(Sound::sndScatter1).data());
  EXPECT_EQ(platform.events, (std::vector<std::string>{"play", "play"}));
}

TEST_F(SoundContract, AReelStopWithoutAScatterIsHeardWhole) {
  playSound(m, Sound::sndReelStop);
  platform.Listen(400);
  EXPECT_EQ(platform.heard, Alone(Sound::sndReelStop, 400));
}

TEST_F(SoundContract, TheJingleIsCutAfterTwoSecondsByTheMusicWhichLoops) {
  playSound(m, Sound::sndFreeSpinsJingle);
  platform.Pause(2000);
  playSoundLooped(m, Sound::sndFreeSpinsLoop);
  platform.Listen(13000);  // once round the 11.56 s of music and on

  EXPECT_EQ(Slice(platform.heard, 0, 2000), Alone(Sound::sndFreeSpinsJingle, 2000));
  // The jingle cut off fades out under the music's first 5 ms.
  EXPECT_EQ(Slice(platform.heard, 2010, 15000), Slice(Alone(Sound::sndFreeSpinsLoop, 13000, /*looped=*/true), 10, 13000));
  ASSERT_EQ(platform.waves.size(), 2U);
  EXPECT_FALSE(platform.waves[0].looped);
  EXPECT_TRUE(platform.waves[1].looped);
  EXPECT_EQ(platform.waves[1].atMs - platform.waves[0].atMs, 2000);
}

TEST_F(SoundContract, TheMusicEndsWithTheCompletionChimeOrAStop) {
  playSoundLooped(m, Sound::sndFreeSpinsLoop);
  platform.Listen(1000);
  playSound(m, Sound::sndChimeA);
  platform.Listen(1000);
  // Past the music's 5 ms fade, the chime alone.
  EXPECT_EQ(Slice(platform.heard, 1010, 2000), Slice(Alone(Sound::sndChimeA, 1000), 10, 1000)) << "the music does not come back";

  playSoundLooped(m, Sound::sndFreeSpinsLoop);
  platform.Listen(1000);
  stopSound(m);
  platform.Listen(1000);
  EXPECT_EQ(Slice(platform.heard, 3010, 4000), Frames(2 * (kRate * 990 / 1000), 0));
}

TEST_F(SoundContract, ASoundThatWasNotLoadedChangesNothing) {
  m.sounds[static_cast<std::size_t>(Sound::sndScatter4)] = {};
  playSoundLooped(m, Sound::sndFreeSpinsLoop);
  platform.Listen(500);
  playSound(m, Sound::sndScatter4);
  platform.Listen(500);
  EXPECT_EQ(platform.heard, Alone(Sound::sndFreeSpinsLoop, 1000, /*looped=*/true)) << "the music plays on";
  EXPECT_EQ(platform.events, (std::vector<std::string>{"play looped"}));
}

}  // namespace
}  // namespace zibor
