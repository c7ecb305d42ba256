#include "platform/qt/pulse_sound_output.h"

#include <sched.h>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/pulse_library.h"
#include "platform/qt/pulse_stream.h"
#include "platform/wave_mix.h"

namespace zibor {
namespace {

using Clock = std::chrono::steady_clock;
using Output = PulseSoundOutput;

constexpr std::int64_t kBytesPerFrame = 4;  // 16-bit stereo
constexpr std::int64_t FramesFor(int ms) { return static_cast<std::int64_t>(Output::kOutputRate) * ms / 1000; }
constexpr std::size_t kChunkFrames = static_cast<std::size_t>(FramesFor(Output::kChunkMs));

// A feed that misses its turn is heard as a gap, and a busy desktop can hold a
// thread back for tens of milliseconds: ask for a real-time slot, as sound
// servers do. Where that is not allowed, carry on as is.
void AskForRealTime() {
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_RR);
  sched_setscheduler(0, SCHED_RR, &param);
}

// The feeding thread's own state: the mix as written so far, and a copy of it
// at the start of every chunk still in the server's queue, so a cut can take
// the sound back to the moment the server is about to play.
class Feed {
 public:
  Feed() : mix_(Output::kOutputRate) {}

  WaveMix& mix() { return mix_; }
  std::int64_t written() const { return written_; }

  void Restart() {
    written_ = 0;
    history_.clear();
  }

  // Renders the next chunk, remembering where it starts.
  const std::array<std::int16_t, 2 * kChunkFrames>& Next() {
    history_.emplace_back(written_, mix_);
    while (history_.size() > kKept) history_.pop_front();
    mix_.Render(chunk_.data(), kChunkFrames);
    written_ += static_cast<std::int64_t>(kChunkFrames);
    return chunk_;
  }

  // Takes the mix back to frame `at` (no later than what is written and no
  // earlier than the oldest copy kept); returns the frame it went back to.
  std::int64_t BackTo(std::int64_t at) {
    while (!history_.empty() && history_.back().first > at) {
      mix_ = history_.back().second;
      written_ = history_.back().first;
      history_.pop_back();
    }
    Skip(at - written_);
    return written_;
  }

  // Plays `frames` into nothing, as when no server listens.
  void Skip(std::int64_t frames) {
    std::array<std::int16_t, 2 * kChunkFrames> scrap{};
    while (frames > 0) {
      const auto n = static_cast<std::size_t>(std::min<std::int64_t>(frames, kChunkFrames));
      mix_.Render(scrap.data(), n);
      frames -= static_cast<std::int64_t>(n);
      written_ += static_cast<std::int64_t>(n);
    }
  }

 private:
  // The server holds at most a queue's worth: copies older than that are not needed.
  static constexpr std::size_t kKept = Output::kBufferMs / Output::kChunkMs + 20;
  WaveMix mix_;
  std::int64_t written_ = 0;  // frames since the stream opened
  std::deque<std::pair<std::int64_t, WaveMix>> history_;
  std::array<std::int16_t, 2 * kChunkFrames> chunk_{};
};

}  // namespace

PulseSoundOutput::~PulseSoundOutput() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    if (stream_ != nullptr) stream_->Wakeup();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PulseSoundOutput::Ask(const Request& request) {
  {
    std::lock_guard lock(mutex_);
    pending_ = request;
    if (stream_ != nullptr) stream_->Wakeup();
    StartFeedingIfAsked();
  }
  wake_.notify_all();
}

void PulseSoundOutput::Play(std::span<const std::uint8_t> wave, bool looped) { Ask({wave, looped, false}); }

void PulseSoundOutput::Stop() { Ask({{}, false, true}); }

void PulseSoundOutput::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void PulseSoundOutput::Release() {
  std::lock_guard lock(mutex_);
  held_ = false;
  StartFeedingIfAsked();
}

void PulseSoundOutput::StartFeedingIfAsked() {
  if (!held_ && !thread_.joinable() && pending_ && !pending_->stop) thread_ = std::thread([this] { Run(); });
}

void PulseSoundOutput::Run() {
  AskForRealTime();
  // Without the client library there is no server to reach: every sound goes on unheard.
  const PulseLibrary* pulse = OpenPulseLibrary();
  const PulseStream::Buffering buffering{kOutputRate, static_cast<std::uint32_t>(FramesFor(kBufferMs) * kBytesPerFrame),
                                         static_cast<std::uint32_t>(FramesFor(kChunkMs) * kBytesPerFrame)};
  std::unique_ptr<PulseStream> stream;
  Feed feed;
  std::optional<Clock::time_point> failedAt;   // the last connection that failed
  std::optional<Clock::time_point> letGoAt;    // when to let go of a stream with nothing to play
  std::optional<std::int64_t> rewriteFrom;     // the next chunk goes over what was written there
  std::int64_t rewriteUntil = 0;               // and the chunks after it, up to here, at once

  auto publish = [&](PulseStream* s) {
    std::lock_guard lock(mutex_);
    stream_ = s;
  };
  auto letGo = [&] {
    publish(nullptr);
    stream.reset();
    letGoAt.reset();
    rewriteFrom.reset();
    rewriteUntil = 0;
  };

  std::unique_lock lock(mutex_);
  while (!quit_) {
    const std::optional<Request> request = std::exchange(pending_, std::nullopt);
    lock.unlock();
    if (stream && stream->Failed()) letGo();  // the server went away

    if (request) {
      if (stream) {
        // Written a little ahead of what the server is about to take, over
        // what is queued there: the sound cut off fades from that very frame.
        if (const auto where = stream->Where()) {
          const std::int64_t at = where->readByte / kBytesPerFrame + FramesFor(kCutAheadMs);
          if (at < feed.written()) {
            rewriteUntil = feed.written();
            rewriteFrom = feed.BackTo(at);
          }
        }
      } else {
        feed.mix() = WaveMix(kOutputRate);  // nothing is being heard: nothing to fade
      }
      if (request->stop) {
        feed.mix().Stop();
      } else {
        feed.mix().Play(request->wave, request->looped);
      }
    }

    if (!stream) {
      if (!feed.mix().Sounding()) {
        lock.lock();
        wake_.wait(lock, [&] { return quit_ || pending_.has_value(); });
        continue;
      }
      // Right away after a stream was let go; after a failure, every half second.
      if (pulse != nullptr && (!failedAt || Clock::now() - *failedAt >= std::chrono::milliseconds(kRetryMs))) {
        stream = PulseStream::Open(*pulse, buffering);
        if (stream) {
          failedAt.reset();
          feed.Restart();
          publish(stream.get());
          lock.lock();
          continue;
        }
        failedAt = Clock::now();
        SayPlayingSilently("no sound server answers");
      }
      // No server: the sound goes on unheard until one answers, so a one-shot
      // sound is not heard late and a looped one keeps its place.
      const auto since = Clock::now();
      lock.lock();
      wake_.wait_for(lock, std::chrono::milliseconds(kRetryMs), [&] { return quit_ || pending_.has_value(); });
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
      lock.unlock();
      feed.Skip(elapsed * kOutputRate / 1000);
      lock.lock();
      continue;
    }

    // What the server queued of the sound cut off is all written over before
    // anything else: it must not play on after the first chunk of the cut.
    const bool overwriting = rewriteFrom || feed.written() < rewriteUntil;
    if (feed.mix().Sounding() || overwriting) {
      letGoAt.reset();
      if (overwriting || stream->Writable() >= kChunkFrames * kBytesPerFrame) {
        const std::optional<std::int64_t> at = std::exchange(rewriteFrom, std::nullopt);
        const auto& chunk = feed.Next();
        if (!stream->Write(chunk.data(), chunk.size() * sizeof(std::int16_t),
                           at ? std::optional<std::int64_t>(*at * kBytesPerFrame) : std::nullopt)) {
          letGo();
        }
      } else {
        stream->Wait(-1);  // until the server asks for more, or a request comes
      }
      lock.lock();
      continue;
    }

    // Nothing left to write: the stream is kept until its last sample has been
    // heard, and a while longer for the next sound.
    const auto now = Clock::now();
    if (!letGoAt) {
      letGoAt = now + std::chrono::milliseconds(kKeepMs);
      if (const auto where = stream->Where()) {
        const std::int64_t queued = feed.written() - where->readByte / kBytesPerFrame;
        letGoAt = *letGoAt + std::chrono::microseconds(queued * 1000000 / kOutputRate + where->sinkLatencyUs);
      }
    }
    if (now >= *letGoAt) {
      const auto where = stream->Where();
      if (where && where->readByte < feed.written() * kBytesPerFrame) {
        letGoAt = now + std::chrono::milliseconds(kChunkMs);  // held up: the last samples are still queued
      } else {
        letGo();
      }
    } else {
      stream->Wait(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(*letGoAt - now).count()) + 1);
    }
    lock.lock();
  }
  lock.unlock();
  letGo();
}

}  // namespace zibor
