#pragma once
// The sound output of the desktop: plays one wave held in memory at a time
// through the PulseAudio server, once or looped, and stops it. Requests return
// at once; a thread of its own feeds the server.
//
// The server holds a generous buffer ahead of the loudspeaker, so a machine
// that keeps the thread waiting for a while still plays without a gap; a new
// sound or a stop drops what the server holds, so it is heard at once all the
// same. When nothing plays the thread sleeps until the next request, and a
// little later lets go of the server. When the server goes away or cannot be
// reached, sounds go on in silence (a looped one keeps its place) and the
// thread reconnects while a sound is playing, so sound comes back by itself
// once the server does.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "platform/wave_player.h"

namespace zibor {

class PulseSoundOutput {
 public:
  PulseSoundOutput();
  ~PulseSoundOutput();
  PulseSoundOutput(const PulseSoundOutput&) = delete;
  PulseSoundOutput& operator=(const PulseSoundOutput&) = delete;

  // Cuts the sound playing and plays this complete RIFF WAVE image, from where
  // it lies: it must stay as it is until it is cut or stopped or the output is gone.
  void Play(std::span<const std::uint8_t> wave, bool looped);
  void Stop();
  // While held, requests are taken as usual (the last one counts) but nothing
  // is fed yet: the feeding thread, which loads the sound library and asks for
  // a real-time slot, waits. A sound asked for meanwhile starts from its
  // beginning on release. The game holds its sound until its first frame is up,
  // so the chime of a start does not compete with drawing it.
  void Hold();
  void Release();

  static constexpr std::uint32_t kOutputRate = 44100;
  // How much sound the server holds ahead: enough to ride out a loaded machine.
  static constexpr int kBufferMs = 250;
  // How much is written at a time, and how much must be there before a sound starts.
  static constexpr int kChunkMs = 10;
  // How long to wait before trying again to reach a server that failed.
  static constexpr int kRetryMs = 500;

 private:
  void Run();
  void StartFeedingIfPlaying();  // with mutex_ held

  std::shared_ptr<WavePlayer> player_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool cut_ = false;   // drop what the server holds before writing on
  bool held_ = false;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace zibor
