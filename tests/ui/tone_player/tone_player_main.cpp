// A game's sound output in a process of its own, for tests that hold the
// process back as a busy machine would: plays a wave file once, then stays for
// a while so the whole of it is fed.
//
//   zibor_tone_player <wave file> <milliseconds to stay>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/qt/pulse_sound_output.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <wave file> <milliseconds to stay>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> wave((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  {
    zibor::PulseSoundOutput output;
    output.Play(wave, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
  }
  return 0;
}
