#include "platform/qt/qt_sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <sched.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace zibor {

namespace {

// How often the thread tops the stream up: well inside the buffer.
constexpr unsigned long kFeedIntervalMs = 4;
// How long to wait before trying again to open an output that failed.
constexpr auto kRetryInterval = std::chrono::seconds(1);
constexpr int kBytesPerFrame = 4;  // 16-bit stereo

// A feed that misses its turn is heard as a gap, and a busy desktop can hold a
// thread back for tens of milliseconds: ask for a real-time slot, as sound
// servers do. Where that is not allowed, carry on as is.
void AskForRealTime() {
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_RR);
  sched_setscheduler(0, SCHED_RR, &param);
}

}  // namespace

class SoundThread : public QThread {
 public:
  explicit SoundThread(std::shared_ptr<WavePlayer> player) : player_(std::move(player)) {
    setObjectName(QStringLiteral("zibor sound"));
  }
  ~SoundThread() override {
    quit_ = true;
    wait();
  }

 protected:
  void run() override {
    AskForRealTime();

    auto lastTry = std::chrono::steady_clock::now() - kRetryInterval;
    while (!quit_) {
      if (sink_ == nullptr && player_->Playing() && std::chrono::steady_clock::now() - lastTry >= kRetryInterval) {
        lastTry = std::chrono::steady_clock::now();
        // With no output the sound asked for is not heard at all, not later.
        if (!Open()) player_->Stop();
      }
      if (sink_ != nullptr) Feed();
      QCoreApplication::processEvents();  // this thread's own: the stream's timers
      QThread::msleep(kFeedIntervalMs);
    }
    Close();
  }

 private:
  bool Open() {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(QtSoundOutput::kOutputRate));
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isFormatSupported(format)) return false;
    sink_ = std::make_unique<QAudioSink>(output, format);
    sink_->setBufferSize(static_cast<qsizetype>(QtSoundOutput::kOutputRate) * kBytesPerFrame * QtSoundOutput::kBufferMs / 1000);
    stream_ = sink_->start();
    if (stream_ == nullptr || sink_->error() != QAudio::NoError) {
      Close();
      return false;
    }
    return true;
  }

  void Close() {
    if (sink_ != nullptr) sink_->stop();
    stream_ = nullptr;
    sink_.reset();
    pendingBytes_ = 0;
  }

  // Writes as much as the stream takes: the sound playing, then silence. What
  // the stream does not take now is kept and written first next time, so no
  // part of a sound is ever skipped.
  void Feed() {
    if (sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError) {
      Close();  // the sound server went away; a later request opens a new stream
      return;
    }
    for (;;) {
      if (pendingBytes_ == 0) {
        const qsizetype room = sink_->bytesFree();
        if (room < kBytesPerFrame) return;
        const auto frames = std::min<std::size_t>(static_cast<std::size_t>(room / kBytesPerFrame), chunk_.size() / 2);
        player_->Fill(chunk_.data(), frames);
        pendingFrom_ = 0;
        pendingBytes_ = static_cast<qint64>(frames) * kBytesPerFrame;
      }
      const char* from = reinterpret_cast<const char*>(chunk_.data()) + pendingFrom_;
      const qint64 written = stream_->write(from, pendingBytes_);
      if (written <= 0) return;
      pendingFrom_ += written;
      pendingBytes_ -= written;
    }
  }

  std::shared_ptr<WavePlayer> player_;
  std::atomic<bool> quit_ = false;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* stream_ = nullptr;
  std::array<std::int16_t, 2 * 1024> chunk_{};
  qint64 pendingFrom_ = 0;   // bytes of chunk_ already written
  qint64 pendingBytes_ = 0;  // bytes of chunk_ still to write
};

QtSoundOutput::QtSoundOutput() : player_(std::make_shared<WavePlayer>(kOutputRate)) {}

QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::Play(const std::vector<std::uint8_t>& wave, bool looped) {
  player_->Play(wave, looped);
  if (!thread_ && player_->Playing()) {
    thread_ = std::make_unique<SoundThread>(player_);
    thread_->start(QThread::TimeCriticalPriority);
  }
}

void QtSoundOutput::Stop() { player_->Stop(); }

}  // namespace zibor
