#include "platform/qt/pulse_library.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>

namespace zibor {
namespace {

constexpr const char* kClientLibrary = "libpulse-simple.so.0";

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
    why = std::string(soname) + " cannot be loaded" + (error ? std::string(" (") + error + ")" : std::string());
    return std::nullopt;
  }
  PulseLibrary library;
  // The library stays loaded for as long as the program runs.
  if (!Find(handle, "pa_simple_new", library.simpleNew, why) || !Find(handle, "pa_simple_write", library.write, why) ||
      !Find(handle, "pa_simple_flush", library.flush, why) || !Find(handle, "pa_simple_free", library.free, why))
    return std::nullopt;
  return library;
}

const PulseLibrary* OpenPulseLibrary() {
  // Once, whichever thread asks first.
  static const std::optional<PulseLibrary> library = [] {
    std::string why;
    auto loaded = LoadPulseLibrary(kClientLibrary, why);
    if (!loaded) SayPlayingSilently(why);
    return loaded;
  }();
  return library ? &*library : nullptr;
}

void SayPlayingSilently(const std::string& why) {
  static std::atomic<bool> said{false};
  if (said.exchange(true)) return;
  std::fprintf(stderr, "zibor: no sound: %s; the game plays on silently\n", why.c_str());
}

}  // namespace zibor
