#pragma once
// The sound output of the desktop: plays one wave held in memory at a time
// through Qt Multimedia, once or looped, and stops it. Requests return at once.
// A thread of its own keeps the audio stream topped up every few milliseconds,
// so the game's blocking pauses on the window's thread never starve it. The
// stream is opened at the first request and kept running, playing silence
// between sounds, so a sound starts within one short buffer. With no audio
// output everything stays silent.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/wave_player.h"

namespace zibor {

class SoundThread;

class QtSoundOutput {
 public:
  QtSoundOutput();
  ~QtSoundOutput();
  QtSoundOutput(const QtSoundOutput&) = delete;
  QtSoundOutput& operator=(const QtSoundOutput&) = delete;

  // Cuts the sound playing and plays this complete RIFF WAVE image.
  void Play(const std::vector<std::uint8_t>& wave, bool looped);
  void Stop();

  static constexpr std::uint32_t kOutputRate = 44100;
  // About how much sound the stream holds ahead of the loudspeaker: short enough
  // that a reel-stop click lands with its reel and a stop is heard at once.
  static constexpr int kBufferMs = 40;

 private:
  std::shared_ptr<WavePlayer> player_;
  std::unique_ptr<SoundThread> thread_;
};

}  // namespace zibor
