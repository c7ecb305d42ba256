#pragma once
// The PulseAudio client library, opened when the game first plays a sound
// rather than when it starts: it brings a dozen codec libraries with it that
// the first frame has no need to wait for.

#include <pulse/pulseaudio.h>

#include <optional>
#include <string>

namespace zibor {

struct PulseLibrary {
  decltype(&pa_mainloop_new) mainloopNew = nullptr;
  decltype(&pa_mainloop_get_api) mainloopApi = nullptr;
  decltype(&pa_mainloop_prepare) mainloopPrepare = nullptr;
  decltype(&pa_mainloop_poll) mainloopPoll = nullptr;
  decltype(&pa_mainloop_dispatch) mainloopDispatch = nullptr;
  decltype(&pa_mainloop_wakeup) mainloopWakeup = nullptr;
  decltype(&pa_mainloop_free) mainloopFree = nullptr;
  decltype(&pa_context_new) contextNew = nullptr;
  decltype(&pa_context_connect) contextConnect = nullptr;
  decltype(&pa_context_get_state) contextState = nullptr;
  decltype(&pa_context_disconnect) contextDisconnect = nullptr;
  decltype(&pa_context_unref) contextUnref = nullptr;
  decltype(&pa_stream_new) streamNew = nullptr;
  decltype(&pa_stream_connect_playback) streamConnect = nullptr;
  decltype(&pa_stream_get_state) streamState = nullptr;
  decltype(&pa_stream_writable_size) streamWritable = nullptr;
  decltype(&pa_stream_write) streamWrite = nullptr;
  decltype(&pa_stream_update_timing_info) streamUpdateTiming = nullptr;
  decltype(&pa_stream_get_timing_info) streamTiming = nullptr;
  decltype(&pa_stream_disconnect) streamDisconnect = nullptr;
  decltype(&pa_stream_unref) streamUnref = nullptr;
  decltype(&pa_operation_cancel) operationCancel = nullptr;
  decltype(&pa_operation_unref) operationUnref = nullptr;
};

// The client library's file name.
inline constexpr const char* kPulseClientLibrary = "libpulse.so.0";

// Opens the client library by its file name; nothing, and the reason in `why`,
// when it is not installed or lacks a function the game calls.
std::optional<PulseLibrary> LoadPulseLibrary(const char* soname, std::string& why);

// The library's functions, or nothing (null) when it is not installed; the
// first call opens it, and says so when it cannot (SayPlayingSilently).
const PulseLibrary* OpenPulseLibrary();

// The game plays on without sound when it cannot be heard (no library, no sound
// server), and says so once for the whole run on standard error, with the first
// reason met; later calls say nothing. Safe from any thread.
void SayPlayingSilently(const std::string& why);

}  // namespace zibor
