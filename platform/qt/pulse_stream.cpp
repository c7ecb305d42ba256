/*
 * Runs one playback stream on a mainloop of its own that the calling thread turns by hand. Open
 * creates the mainloop, the context and the stream in that order, and waits up to three seconds
 * for the context and then for the stream to become ready. It returns null at the first step that
 * fails, and the destructor frees whatever was already made. Every other call turns the same loop
 * through Wait; WaitUntil and Where repeat it until a condition holds or a deadline passes.
 */
#include "platform/qt/pulse_stream.h"

#include <chrono>

namespace zibor {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

std::unique_ptr<PulseStream> PulseStream::Open(const PulseLibrary& pulse, const Buffering& buffering) {
  std::unique_ptr<PulseStream> s(new PulseStream(pulse));
  s->loop_ = pulse.mainloopNew();
  if (s->loop_ == nullptr) return nullptr;
  s->context_ = pulse.contextNew(pulse.mainloopApi(s->loop_), "Slot Zibor");
  // PA_CONTEXT_NOAUTOSPAWN starts no server when none runs, so a missing server shows up as a
  // failed connection.
  if (s->context_ == nullptr || pulse.contextConnect(s->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return nullptr;
  constexpr int kConnectLimitMs = 3000;
  // The wait ends as soon as the context is either ready or has failed; the check after it tells
  // the two apart, so a refused connection returns before the three seconds are up.
  const bool connected = s->WaitUntil(
      [](const PulseStream& p) { return !PA_CONTEXT_IS_GOOD(p.pulse_.contextState(p.context_)) || p.pulse_.contextState(p.context_) == PA_CONTEXT_READY; },
      kConnectLimitMs);
  if (!connected || pulse.contextState(s->context_) != PA_CONTEXT_READY) return nullptr;

  pa_sample_spec format{};
  format.format = PA_SAMPLE_S16LE;
  format.rate = buffering.rate;
  format.channels = 2;
  s->stream_ = pulse.streamNew(s->context_, "game sounds", &format, nullptr);
  if (s->stream_ == nullptr) return nullptr;
  pa_buffer_attr attr{};
  // -1 leaves the maximum length and the fragment size to the server's defaults.
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = buffering.queueBytes;
  attr.prebuf = buffering.chunkBytes;
  attr.minreq = buffering.chunkBytes;
  attr.fragsize = static_cast<std::uint32_t>(-1);
  // Early requests: the server keeps only a chunk's worth ahead in the
  // loudspeaker's own buffer and the rest of the queue in the stream, where a
  // cut can still replace it.
  if (pulse.streamConnect(s->stream_, nullptr, &attr, PA_STREAM_EARLY_REQUESTS, nullptr, nullptr) < 0) return nullptr;
  const bool ready = s->WaitUntil(
      [](const PulseStream& p) { return !PA_STREAM_IS_GOOD(p.pulse_.streamState(p.stream_)) || p.pulse_.streamState(p.stream_) == PA_STREAM_READY; },
      kConnectLimitMs);
  if (!ready || pulse.streamState(s->stream_) != PA_STREAM_READY) return nullptr;
  return s;
}

PulseStream::~PulseStream() {
  if (stream_ != nullptr) {
    pulse_.streamDisconnect(stream_);
    pulse_.streamUnref(stream_);
  }
  if (context_ != nullptr) {
    pulse_.contextDisconnect(context_);
    pulse_.contextUnref(context_);
  }
  if (loop_ != nullptr) pulse_.mainloopFree(loop_);
}

bool PulseStream::WaitUntil(bool (*done)(const PulseStream&), int limitMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!done(*this)) {
    // Each Wait gets only the time left, so the whole wait stays within `limitMs`.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    Wait(static_cast<int>(left));
  }
  return true;
}

bool PulseStream::Failed() const {
  return !PA_CONTEXT_IS_GOOD(pulse_.contextState(context_)) || pulse_.streamState(stream_) != PA_STREAM_READY;
}

std::size_t PulseStream::Writable() const {
  const std::size_t n = pulse_.streamWritable(stream_);
  // The library reports an error as (size_t)-1; mapping it to 0 makes the caller wait instead of
  // writing.
  return n == static_cast<std::size_t>(-1) ? 0 : n;
}

bool PulseStream::Write(const void* data, std::size_t bytes, std::optional<std::int64_t> atByte) {
  // PA_SEEK_ABSOLUTE overwrites whatever was queued from `atByte` on; offset 0 with
  // PA_SEEK_RELATIVE appends.
  const int result = atByte ? pulse_.streamWrite(stream_, data, bytes, nullptr, *atByte, PA_SEEK_ABSOLUTE)
                            : pulse_.streamWrite(stream_, data, bytes, nullptr, 0, PA_SEEK_RELATIVE);
  Wait(0);  // sends it now
  return result >= 0 && !Failed();
}

std::optional<PulseStream::Timing> PulseStream::Where() {
  bool answered = false;
  pa_operation* asked = pulse_.streamUpdateTiming(
      stream_, [](pa_stream*, int, void* flag) { *static_cast<bool*>(flag) = true; }, &answered);
  if (asked == nullptr) return std::nullopt;
  const auto deadline = Clock::now() + std::chrono::milliseconds(500);
  while (!answered && !Failed() && Clock::now() < deadline) Wait(50);
  if (!answered) pulse_.operationCancel(asked);  // the answer must not come to a flag that is gone
  pulse_.operationUnref(asked);
  const pa_timing_info* timing = answered ? pulse_.streamTiming(stream_) : nullptr;
  // A read index flagged as corrupt cannot place a cut, so no timing is returned rather than a
  // wrong one.
  if (timing == nullptr || timing->read_index_corrupt != 0) return std::nullopt;
  return Timing{timing->read_index, static_cast<std::int64_t>(timing->sink_usec)};
}

void PulseStream::Wait(int timeoutMs) {
  // For example, 12 ms becomes 12000 µs; -1 blocks until an event or a Wakeup.
  const int usec = timeoutMs < 0 ? -1 : timeoutMs * 1000;
  if (pulse_.mainloopPrepare(loop_, usec) < 0) return;
  if (pulse_.mainloopPoll(loop_) < 0) return;
  pulse_.mainloopDispatch(loop_);
}

void PulseStream::Wakeup() { pulse_.mainloopWakeup(loop_); }

}  // namespace zibor
