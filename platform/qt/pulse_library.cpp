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
  void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {};
  PulseLibrary library;
  // The library stays loaded for as long as the program runs.
  if (!Find(handle, "pa_simple_new", library.simpleNew) || !Find(handle, "pa_simple_write", library.write) ||
      !Find(handle, "pa_simple_flush", library.flush) || !Find(handle, "pa_simple_free", library.free))
    return {};
  return library;
}

}  // namespace

const PulseLibrary* OpenPulseLibrary() {
  static const PulseLibrary library = Load();  // once, whichever thread asks first
  return library.simpleNew != nullptr ? &library : nullptr;
}

}  // namespace zibor
