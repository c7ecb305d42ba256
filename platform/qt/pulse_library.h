#pragma once
// The PulseAudio client library, opened when the game first plays a sound
// rather than when it starts: it brings a dozen codec libraries with it that
// the first frame has no need to wait for.

#include <pulse/simple.h>

#include <optional>
#include <string>

namespace zibor {

struct PulseLibrary {
  decltype(&pa_simple_new) simpleNew = nullptr;
  decltype(&pa_simple_write) write = nullptr;
  decltype(&pa_simple_flush) flush = nullptr;
  decltype(&pa_simple_free) free = nullptr;
};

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
