#pragma once
// One playback stream on the desktop's PulseAudio server (PULSE_SERVER or its
// settings), 16-bit stereo, on a connection of its own that the thread using
// it drives: every call runs on that thread, except Wakeup.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/qt/pulse_library.h"

namespace zibor {

class PulseStream {
 public:
  struct Buffering {
    std::uint32_t rate;
    std::uint32_t queueBytes;  // how much the server holds ahead of the loudspeaker
    std::uint32_t chunkBytes;  // the smallest request, and what must be there before sound starts
  };
  // A stream ready to be written, or null when no server answers.
  static std::unique_ptr<PulseStream> Open(const PulseLibrary& pulse, const Buffering& buffering);
  ~PulseStream();
  PulseStream(const PulseStream&) = delete;
  PulseStream& operator=(const PulseStream&) = delete;

  // The server went away or dropped the stream.
  bool Failed() const;
  // How many bytes the server takes now.
  std::size_t Writable() const;
  // Appends `bytes`, or with `atByte` writes them from that byte of the stream
  // on, over what was written there before. False when the server has gone.
  bool Write(const void* data, std::size_t bytes, std::optional<std::int64_t> atByte = std::nullopt);

  struct Timing {
    std::int64_t readByte;       // the server has taken everything before this byte
    std::int64_t sinkLatencyUs;  // and plays it this long after taking it
  };
  // Asks the server where it is; nothing when it cannot say.
  std::optional<Timing> Where();

  // Handles what the server sent, waiting for it up to `timeoutMs` (-1: until
  // it sends something or Wakeup is called).
  void Wait(int timeoutMs);
  // Ends a Wait at once. Any thread.
  void Wakeup();

 private:
  explicit PulseStream(const PulseLibrary& pulse) : pulse_(pulse) {}
  bool WaitUntil(bool (*done)(const PulseStream&), int limitMs);

  const PulseLibrary& pulse_;
  pa_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
};

}  // namespace zibor
