#pragma once
// The 40-byte record of a slot file. The name comes first as a tagged value:
// tag 8, a 2-byte length and the Windows-1252 bytes, or tag 0 alone for no name.
// The five 32-bit and the two 16-bit numbers follow with no padding, little-endian;
// the rest of the 40 bytes is zero.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "storage/player_record.h"

namespace zibor {

inline constexpr std::size_t kRecordSize = 40;
// The numbers take 28 bytes with the tag and the length: 12 are left for a name.
inline constexpr std::size_t kMaxNameBytes = 12;
inline constexpr std::uint16_t kTagNoName = 0;
inline constexpr std::uint16_t kTagText = 8;

using RecordBytes = std::array<unsigned char, kRecordSize>;

// True when the name fits the record whole (at most 12 Windows-1252 bytes).
// The name box refuses any name for which this is false.
bool NameFitsRecord(const std::string& utf8);

// The record as it goes to disk. A name that does not fit is cut to its first
// 12 bytes in Windows-1252; the name box keeps such names out, so this is only
// the last guard that keeps the numbers inside the 40 bytes.
RecordBytes EncodeRecord(const PlayerRecord& record);

// Reads a record from the first `size` bytes of `data`; bytes past `size` (up to
// 40) count as zero, bytes past 40 are ignored, and nothing outside
// data[0..min(size, 40)) is read. No value when the bytes are not a record this
// game writes: a tag other than 0 or 8, or a name longer than 12 bytes.
std::optional<PlayerRecord> DecodeRecord(const unsigned char* data, std::size_t size);

}  // namespace zibor
