#include "platform/qt/pulse_library.h"

#include <dlfcn.h>

namespace zibor {
namespace {

template <typename F>
bool Find(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

PulseLibrary Load() {
  void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {};
  PulseLibrary l;
  // The library stays loaded for as long as the program runs.
  const bool found =
      Find(handle, "pa_mainloop_new", l.mainloopNew) && Find(handle, "pa_mainloop_get_api", l.mainloopApi) &&
      Find(handle, "pa_mainloop_prepare", l.mainloopPrepare) && Find(handle, "pa_mainloop_poll", l.mainloopPoll) &&
      Find(handle, "pa_mainloop_dispatch", l.mainloopDispatch) && Find(handle, "pa_mainloop_wakeup", l.mainloopWakeup) &&
      Find(handle, "pa_mainloop_free", l.mainloopFree) && Find(handle, "pa_context_new", l.contextNew) &&
      Find(handle, "pa_context_connect", l.contextConnect) && Find(handle, "pa_context_get_state", l.contextState) &&
      Find(handle, "pa_context_disconnect", l.contextDisconnect) && Find(handle, "pa_context_unref", l.contextUnref) &&
      Find(handle, "pa_stream_new", l.streamNew) && Find(handle, "pa_stream_connect_playback", l.streamConnect) &&
      Find(handle, "pa_stream_get_state", l.streamState) && Find(handle, "pa_stream_writable_size", l.streamWritable) &&
      Find(handle, "pa_stream_write", l.streamWrite) && Find(handle, "pa_stream_update_timing_info", l.streamUpdateTiming) &&
      Find(handle, "pa_stream_get_timing_info", l.streamTiming) && Find(handle, "pa_stream_disconnect", l.streamDisconnect) &&
      Find(handle, "pa_stream_unref", l.streamUnref) && Find(handle, "pa_operation_cancel", l.operationCancel) &&
      Find(handle, "pa_operation_unref", l.operationUnref);
  return found ? l : PulseLibrary{};
}

}  // namespace

const PulseLibrary* OpenPulseLibrary() {
  static const PulseLibrary library = Load();  // once, whichever thread asks first
  return library.mainloopNew != nullptr ? &library : nullptr;
}

}  // namespace zibor
