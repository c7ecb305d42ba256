#pragma once
// The PulseAudio client library, opened when the game first plays a sound
// rather than when it starts: it brings a dozen codec libraries with it that
// the first frame has no need to wait for.

#include <pulse/simple.h>

namespace zibor {

struct PulseLibrary {
  decltype(&pa_simple_new) simpleNew = nullptr;
  decltype(&pa_simple_write) write = nullptr;
  decltype(&pa_simple_flush) flush = nullptr;
  decltype(&pa_simple_free) free = nullptr;
};

// The library's functions, or nothing (null) when it is not installed.
const PulseLibrary* OpenPulseLibrary();

}  // namespace zibor
