/*
 * Loads the PulseAudio client library at run time and resolves the functions sound is played
 * through: LoadPulseLibrary fills a PulseLibrary table from the handle or says in `why` what is
 * missing, OpenPulseLibrary does that once for the whole program and keeps the result, and
 * SayPlayingSilently reports on stderr, once, why there is no sound.
 */
#include "platform/qt/pulse_library.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>

namespace zibor {
namespace {

// Looks `name` up in the handle and casts it to the pointer type of the field it fills; on failure
// `why` names the symbol, and the caller's chain of && stops at that first missing one.
template <typename F>
bool Find(void* handle, const char* name, F& function, std::string& why) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  if (function == nullptr) why = std::string("its library has no ") + name;
  return function != nullptr;
}

}  // namespace

std::optional<PulseLibrary> LoadPulseLibrary(const char* soname, std::string& why) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* error = dlerror();
    // dlerror's message, when there is one, is added in parentheses.
    why = std::string(soname) + " cannot be loaded" + (error ? std::string(" (") + error + ")" : std::string());
    return std::nullopt;
  }
  PulseLibrary l;
  // The library stays loaded for as long as the program runs.
  const bool found =
      Find(handle, "pa_mainloop_new", l.mainloopNew, why) && Find(handle, "pa_mainloop_get_api", l.mainloopApi, why) &&
      Find(handle, "pa_mainloop_prepare", l.mainloopPrepare, why) &&
      Find(handle, "pa_mainloop_poll", l.mainloopPoll, why) &&
      Find(handle, "pa_mainloop_dispatch", l.mainloopDispatch, why) &&
      Find(handle, "pa_mainloop_wakeup", l.mainloopWakeup, why) &&
      Find(handle, "pa_mainloop_free", l.mainloopFree, why) && Find(handle, "pa_context_new", l.contextNew, why) &&
      Find(handle, "pa_context_connect", l.contextConnect, why) &&
      Find(handle, "pa_context_get_state", l.contextState, why) &&
      Find(handle, "pa_context_disconnect", l.contextDisconnect, why) &&
      Find(handle, "pa_context_unref", l.contextUnref, why) && Find(handle, "pa_stream_new", l.streamNew, why) &&
      Find(handle, "pa_stream_connect_playback", l.streamConnect, why) &&
      Find(handle, "pa_stream_get_state", l.streamState, why) &&
      Find(handle, "pa_stream_writable_size", l.streamWritable, why) &&
      Find(handle, "pa_stream_write", l.streamWrite, why) &&
      Find(handle, "pa_stream_update_timing_info", l.streamUpdateTiming, why) &&
      Find(handle, "pa_stream_get_timing_info", l.streamTiming, why) &&
      Find(handle, "pa_stream_disconnect", l.streamDisconnect, why) &&
      Find(handle, "pa_stream_unref", l.streamUnref, why) &&
      Find(handle, "pa_operation_cancel", l.operationCancel, why) &&
      Find(handle, "pa_operation_unref", l.operationUnref, why);
  if (!found) return std::nullopt;
  return l;
}

const PulseLibrary* OpenPulseLibrary() {
  // Once, whichever thread asks first.
  static const std::optional<PulseLibrary> library = [] {
    std::string why;
    auto loaded = LoadPulseLibrary(kPulseClientLibrary, why);
    if (!loaded) SayPlayingSilently(why);
    return loaded;
  }();
  // A failed load stays failed: later calls return null without trying again or repeating the
  // message.
  return library ? &*library : nullptr;
}

void SayPlayingSilently(const std::string& why) {
  static std::atomic<bool> said{false};
  // The exchange lets the message appear once even when two threads fail together.
  if (said.exchange(true)) return;
  std::fprintf(stderr, "zibor: no sound: %s; the game plays on silently\n", why.c_str());
}

}  // namespace zibor
