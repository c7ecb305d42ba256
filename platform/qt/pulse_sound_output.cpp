#include "platform/qt/pulse_sound_output.h"

#include "platform/qt/pulse_library.h"

#include <sched.h>

#include <array>
#include <chrono>
#include <utility>

namespace zibor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kBytesPerFrame = 4;  // 16-bit stereo
constexpr std::size_t kChunkFrames = PulseSoundOutput::kOutputRate * PulseSoundOutput::kChunkMs / 1000;

std::uint32_t BytesFor(int ms) { return PulseSoundOutput::kOutputRate * kBytesPerFrame * static_cast<std::uint32_t>(ms) / 1000; }

// A feed that misses its turn is heard as a gap, and a busy desktop can hold a
// thread back for tens of milliseconds: ask for a real-time slot, as sound
// servers do. Where that is not allowed, carry on as is.
void AskForRealTime() {
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_RR);
  sched_setscheduler(0, SCHED_RR, &param);
}

// A playback stream on the server the desktop names (PULSE_SERVER or its
// settings), or nothing when there is none.
pa_simple* Connect(const PulseLibrary& pulse) {
  pa_sample_spec format{};
  format.format = PA_SAMPLE_S16LE;
  format.rate = PulseSoundOutput::kOutputRate;
  format.channels = 2;
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = BytesFor(PulseSoundOutput::kBufferMs);
  attr.prebuf = BytesFor(PulseSoundOutput::kChunkMs);
  attr.minreq = BytesFor(PulseSoundOutput::kChunkMs);
  attr.fragsize = static_cast<std::uint32_t>(-1);
  int error = 0;
  pa_simple* stream =
      pulse.simpleNew(nullptr, "Slot Zibor", PA_STREAM_PLAYBACK, nullptr, "game sounds", &format, nullptr, &attr, &error);
  if (stream == nullptr) SayPlayingSilently("no sound server answers");
  return stream;
}

}  // namespace

PulseSoundOutput::PulseSoundOutput() : player_(std::make_shared<WavePlayer>(kOutputRate)) {}

PulseSoundOutput::~PulseSoundOutput() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

// The new sound and the cut are one step for the feeding thread: what it wrote
// before is dropped, and nothing of the new sound is.
void PulseSoundOutput::Play(std::span<const std::uint8_t> wave, bool looped) {
  {
    std::lock_guard lock(mutex_);
    player_->Play(wave, looped);
    cut_ = true;
    StartFeedingIfPlaying();
  }
  wake_.notify_all();
}

void PulseSoundOutput::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void PulseSoundOutput::Release() {
  std::lock_guard lock(mutex_);
  held_ = false;
  StartFeedingIfPlaying();
}

void PulseSoundOutput::StartFeedingIfPlaying() {
  if (!held_ && !thread_.joinable() && player_->Playing()) thread_ = std::thread([this] { Run(); });
}

void PulseSoundOutput::Stop() {
  {
    std::lock_guard lock(mutex_);
    player_->Stop();
    cut_ = true;
  }
  wake_.notify_all();
}

void PulseSoundOutput::Run() {
  AskForRealTime();
  // Without the client library there is no server to reach: every sound goes on unheard.
  const PulseLibrary* pulse = OpenPulseLibrary();
  pa_simple* stream = nullptr;
  std::array<std::int16_t, 2 * kChunkFrames> chunk{};
  auto lastTry = Clock::now() - std::chrono::milliseconds(kRetryMs);
  std::unique_lock lock(mutex_);
  while (!quit_) {
    const bool cut = std::exchange(cut_, false);
    if (!player_->Playing()) {
      if (stream == nullptr) {
        // Nothing plays and nothing is open: sleep until asked.
        wake_.wait(lock, [&] { return quit_ || cut_; });
        continue;
      }
      if (cut) {
        lock.unlock();
        pulse->flush(stream, nullptr);
        lock.lock();
      }
      // Let the server play out what it holds, then let go of it.
      if (!wake_.wait_for(lock, std::chrono::milliseconds(kBufferMs + 100), [&] { return quit_ || cut_; })) {
        lock.unlock();
        pulse->free(stream);
        lock.lock();
        stream = nullptr;
      }
      continue;
    }
    if (stream == nullptr) {
      if (pulse != nullptr && Clock::now() - lastTry >= std::chrono::milliseconds(kRetryMs)) {
        lastTry = Clock::now();
        lock.unlock();
        stream = Connect(*pulse);
        lock.lock();
        if (stream != nullptr) continue;  // a new stream holds nothing to cut
      }
      // No server: the sound goes on unheard until one answers, so a one-shot
      // sound is not heard late and a looped one keeps its place.
      const auto since = Clock::now();
      wake_.wait_for(lock, std::chrono::milliseconds(kRetryMs), [&] { return quit_ || cut_; });
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
      for (long long left = elapsed * kOutputRate / 1000; left > 0; left -= static_cast<long long>(kChunkFrames)) {
        player_->Fill(chunk.data(), kChunkFrames);
      }
      continue;
    }
    // The chunk is taken with the cut: a request made while it is written is
    // dealt with on the next round.
    player_->Fill(chunk.data(), kChunkFrames);
    lock.unlock();
    if (cut) pulse->flush(stream, nullptr);
    // Blocks while the server's buffer is full: the server sets the pace.
    if (pulse->write(stream, chunk.data(), chunk.size() * sizeof(std::int16_t), nullptr) < 0) {
      pulse->free(stream);  // the server went away
      stream = nullptr;
    }
    lock.lock();
  }
  lock.unlock();
  if (stream != nullptr) pulse->free(stream);
}

}  // namespace zibor
