#pragma once
// Turning a finished track into the bytes of a RIFF WAVE file of plain PCM.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "track.h"

namespace zibor::wavegen {

struct PcmFormat {
  int channels;  // 1: the two sides are mixed down; 2: kept apart
  int bits;      // 8: unsigned around 128; 16: signed
  int rate;
};

std::vector<std::uint8_t> EncodeWave(const Track& track, const PcmFormat& format);

// Writes beside the target and renames, so a reader never sees half a file.
bool WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace zibor::wavegen
