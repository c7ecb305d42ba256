#pragma once
// The sound output of the desktop: plays one wave held in memory at a time
// through the PulseAudio server, once or looped, and stops it. Requests return
// at once; a thread of its own feeds the server.
//
// The server holds a generous queue ahead of the loudspeaker, so a machine
// that keeps the thread waiting for a while still plays without a gap. A new
// sound or a stop is written into that queue a few milliseconds ahead of what
// the server is taking, over what was there: the sound cut off fades out from
// exactly where it is heard, and the new one starts at once. A sound is heard
// to its last sample: the stream is let go only once the server has played
// everything, and a little later, so a sound soon after is not held up by a
// new connection. When nothing plays the thread sleeps until the next request.
// When the server goes away or cannot be reached, sounds go on in silence (a
// looped one keeps its place) and the thread tries again every half second
// while a sound is playing, so sound comes back by itself once the server does.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace zibor {

class PulseStream;

class PulseSoundOutput {
 public:
  PulseSoundOutput() = default;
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
  // How far ahead of what the server is taking a cut is written: more than it
  // takes at a time, so the cut lands before the server gets there.
  static constexpr int kCutAheadMs = 12;
  // How long a stream is kept after its last sample has been heard.
  static constexpr int kKeepMs = 1000;
  // How long to wait before trying again to reach a server that failed.
  static constexpr int kRetryMs = 500;

 private:
  struct Request {
    std::span<const std::uint8_t> wave;  // empty: a stop
    bool looped = false;
    bool stop = false;
  };
  void Ask(const Request& request);
  void StartFeedingIfAsked();  // with mutex_ held
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> pending_;  // the last request the feeding thread has not taken yet
  bool held_ = false;
  bool quit_ = false;
  PulseStream* stream_ = nullptr;  // the feeding thread's stream, to wake it
  std::thread thread_;
};

}  // namespace zibor
