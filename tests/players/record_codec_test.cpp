/*
 * Pins the 40-byte player record layout byte for byte, and checks how DecodeRecord treats short,
 * long and corrupt input. Each table case is encoded and decoded against the same zero-padded
 * bytes, so each table checks both directions. Names longer than twelve Windows-1252 bytes are
 * cut, and NameFitsRecord counts those bytes. Any prefix of a good record decodes as if the rest
 * were zero, bytes past the record are ignored, and bad tags or name lengths give no record.
 */
#include "storage/record_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/sample_players.h"

namespace zibor {
namespace {

using testing::Bob;
using Bytes = std::vector<unsigned char>;

// Fills a zeroed record from the front, so a table only lists the bytes up to its last nonzero
// one.
RecordBytes Padded(const Bytes& prefix) {
  RecordBytes r{};
  std::copy(prefix.begin(), prefix.end(), r.begin());
  return r;
}

const Bytes kBobBytes = {0x08, 0x00, 0x03, 0x00, 0x42, 0x6F, 0x62, 0x03, 0x00, 0x00, 0x00,
                         0x94, 0x07, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x78, 0x00, 0x00,
                         0x00, 0xD0, 0x07, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00};

// Uses extreme values for the field widths, the int32 maximum and minimum and small negatives, to
// check sign and byte order; the record has no name at all.
PlayerRecord NoName() {
  return {std::nullopt, 0x04030201, -2, std::numeric_limits<std::int32_t>::max(),
          std::numeric_limits<std::int32_t>::min(), 0x15141312, -1, 0x1716};
}
// The numbers sit at offsets 2 to 25; the last 14 bytes are zero.
const Bytes kNoNameBytes = {0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0x7F, 0x00, 0x00, 0x00, 0x80, 0x12, 0x13, 0x14, 0x15, 0xFF, 0xFF, 0x16, 0x17};

// A name of twelve bytes, the most NameFitsRecord allows, so this record uses every one of the 40
// bytes.
PlayerRecord TwelveBytes() { return {"Abcdefghijkl", 1, 2, 3, 4, 5, 10, 0x0102}; }
// The name of 12 bytes fills the record up to its last byte.
const Bytes kTwelveBytes = {0x08, 0x00, 0x0C, 0x00, 'A',  'b',  'c',  'd',  'e',  'f',  'g',  'h',  'i', 'j',
                            'k',  'l',  0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                            0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x02, 0x01};

// é in UTF-8: two bytes in memory but one byte in the record.
const char* const kEAcute = "\xC3\xA9";

std::string Repeat(const std::string& s, int times) {
  std::string r;
  for (int i = 0; i < times; ++i) r += s;
  return r;
}

// A test name made of the case's own words.
std::string NameOf(const char* what) {
  std::string name;
  for (const char* p = what; *p != '\0'; ++p) {
    // gtest allows only letters, digits and underscores in parameter names, so any other character
    // becomes '_': "twelve-byte name" becomes "twelve_byte_name".
    const bool word = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9');
    name += word ? *p : '_';
  }
  return name;
}

struct LayoutCase {
  const char* what;
  PlayerRecord record;
  Bytes prefix;  // the rest of the 40 bytes is zero
};

// gtest prints a parameter through PrintTo, so a failure names the case by its words instead of
// its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class RecordLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RecordLayout, EncodesByteForByte) {
  EXPECT_EQ(EncodeRecord(GetParam().record), Padded(GetParam().prefix)) << GetParam().what;
}

TEST_P(RecordLayout, DecodesToTheSameRecord) {
  const RecordBytes bytes = Padded(GetParam().prefix);
  EXPECT_EQ(DecodeRecord(bytes.data(), bytes.size()), std::optional(GetParam().record)) << GetParam().what;
}

// An empty string is written as a name of length zero, unlike the record with no name. Names in
// UTF-8 are stored as Windows-1252 bytes and read back as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordLayout,
    ::testing::Values(
        LayoutCase{"Bob", Bob(), kBobBytes},
        LayoutCase{"no name", NoName(), kNoNameBytes},
        LayoutCase{"empty record", PlayerRecord{}, {}},
        LayoutCase{"twelve-byte name", TwelveBytes(), kTwelveBytes},
        LayoutCase{"empty name is a text", {"", 7, 0, 0, 0, 0, 0, 0}, {0x08, 0x00, 0x00, 0x00, 0x07}},
        LayoutCase{"name in Windows-1252",
                   {"Zo\xC3\xAB \xE2\x82\xAC", 0, 0, 0, 0, 0, 1, 0},
                   {0x08, 0x00, 0x05, 0x00, 0x5A, 0x6F, 0xEB, 0x20, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 0, 0, 0x01, 0x00}},
        LayoutCase{"undefined byte kept", {"\xC2\x81", 0, 0, 0, 0, 0, 0, 0}, {0x08, 0x00, 0x01, 0x00, 0x81}}),
    [](const auto& info) { return NameOf(info.param.what); });

TEST(RecordCodec, NameTooLongIsCutToTwelveBytesAndTheNumbersStayInside) {
  struct Case {
    std::string name;
    std::string stored;  // UTF-8, as read back
  } cases[] = {
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKL"},
      {"ABCDEFGHIJKL\xC3\xA9\xC3\xA9\xC3\xA9", "ABCDEFGHIJKL"},
      {Repeat(kEAcute, 13),
       Repeat(kEAcute, 12)},
      {"Twenty-one characters", "Twenty-one c"},
  };
  for (const Case& c : cases) {
    PlayerRecord r = TwelveBytes();
    r.playerName = c.name;
    const RecordBytes bytes = EncodeRecord(r);
    // Bytes 2 and 3 hold the name length, little-endian. It is 12 in every case, whether the cut
    // falls in ASCII or between two-byte characters.
    EXPECT_EQ(bytes[2], 12) << c.name;
    EXPECT_EQ(bytes[3], 0) << c.name;
    PlayerRecord expected = TwelveBytes();
    expected.playerName = c.stored;
    EXPECT_EQ(DecodeRecord(bytes.data(), bytes.size()), std::optional(expected)) << c.name;
  }
}

TEST(RecordCodec, NameFitsRecordCountsWindows1252Bytes) {
  struct Case {
    std::string name;
    bool fits;
  } cases[] = {
      {"", true},
      {"Bob", true},
      {"ABCDEFGHIJKL", true},
      {"ABCDEFGHIJKLM", false},
      {"Twenty-one characters", false},
      // Twelve characters of two UTF-8 bytes each are still twelve bytes on disk.
      {Repeat(kEAcute, 12), true},
      {Repeat("\xE2\x82\xAC", 12), true},  // euro signs, three UTF-8 bytes each
      {Repeat("\xE2\x82\xAC", 13), false},
  };
  // Counts the bytes the name takes once stored in Windows-1252, so twelve euro signs fit even
  // though they are 36 UTF-8 bytes.
  for (const Case& c : cases) EXPECT_EQ(NameFitsRecord(c.name), c.fits) << c.name;
}

// A copy of `full` with every byte from `length` on set to zero.
RecordBytes ZeroedFrom(const RecordBytes& full, std::size_t length) {
  RecordBytes r = full;
  for (std::size_t i = length; i < r.size(); ++i) r[i] = 0;
  return r;
}

TEST(RecordCodec, EveryTruncationReadsAsZeroPaddedWithinItsLength) {
  for (const Bytes& prefix : {kBobBytes, kNoNameBytes, kTwelveBytes}) {
    const RecordBytes full = Padded(prefix);
    for (std::size_t length = 0; length <= kRecordSize; ++length) {
      // Exactly `length` bytes on the heap: the sanitizer build catches a read past them.
      auto buffer = std::make_unique<unsigned char[]>(length);
      std::copy(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length), buffer.get());
      const RecordBytes zeroed = ZeroedFrom(full, length);
      const auto decoded = DecodeRecord(buffer.get(), length);
      ASSERT_TRUE(decoded.has_value()) << "length " << length;
      // A buffer of any length must decode exactly like the full record with everything from
      // `length` on set to zero, so truncation never makes decoding fail.
      EXPECT_EQ(decoded, DecodeRecord(zeroed.data(), zeroed.size())) << "length " << length;
    }
  }
}

TEST(RecordCodec, TruncatedBobReadsTheWholeFieldsItHolds) {
  struct Case {
    std::size_t length;
    PlayerRecord record;
  } cases[] = {
      {0, PlayerRecord{}},
      {1, {"", 0, 0, 0, 0, 0, 0, 0}},
      {4, {std::string(3, '\0'), 0, 0, 0, 0, 0, 0, 0}},
      {5, {std::string("B\0\0", 3), 0, 0, 0, 0, 0, 0, 0}},
      {7, {"Bob", 0, 0, 0, 0, 0, 0, 0}},
      {11, {"Bob", 3, 0, 0, 0, 0, 0, 0}},
      {12, {"Bob", 3, 0x94, 0, 0, 0, 0, 0}},
      {29, {"Bob", 3, 1940, 60, 120, 2000, 2, 0}},
      {31, Bob()},
  };
  // A lone 0x08 reads as tag 8 with length zero, so the name is empty. At length 4 the length 3 is
  // present but the name bytes read as zero, giving three NULs. At 12 only the first byte of a
  // four-byte field is there, so it reads 0x94.
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeRecord(kBobBytes.data(), c.length), std::optional(c.record)) << "length " << c.length;
  }
  // A null pointer with length 0 reads as empty input and gives the all-zero record.
  EXPECT_EQ(DecodeRecord(nullptr, 0), std::optional(PlayerRecord{}));
}

TEST(RecordCodec, BytesPastTheRecordAreIgnored) {
  Bytes longer(kBobBytes);
  longer.resize(kRecordSize, 0x00);
  // Bytes after the 40-byte record are set to 0xFF, so any read past the record would change the
  // result.
  longer.resize(kRecordSize + 25, 0xFF);
  EXPECT_EQ(DecodeRecord(longer.data(), longer.size()), std::optional(Bob()));
}

TEST(RecordCodec, CorruptTagsAndLengthsAreUndecodable) {
  struct Case {
    const char* what;
    Bytes bytes;  // decoded from exactly these bytes
  } cases[] = {
      {"tag 1", {0x01, 0x00, 0x03, 0x00, 'B', 'o', 'b'}},
      {"tag 7", {0x07, 0x00}},
      {"tag 9", {0x09, 0x00, 0x01, 0x00, 'x'}},
      {"tag 8 big-endian", {0x00, 0x08, 0x03, 0x00, 'B', 'o', 'b'}},
      {"tag 0xFFFF", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"lone byte of a bad tag", {0x02}},
      {"name of 13 bytes", {0x08, 0x00, 0x0D, 0x00, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M'}},
      {"name of 256 bytes", {0x08, 0x00, 0x00, 0x01}},
      {"name of 65535 bytes", {0x08, 0x00, 0xFF, 0xFF}},
  };
  // Tags other than 0 and 8 are refused, even from a single byte. A name length above twelve is
  // refused whether or not the name bytes are present.
  for (const Case& c : cases) {
    auto buffer = std::make_unique<unsigned char[]>(c.bytes.size());
    std::copy(c.bytes.begin(), c.bytes.end(), buffer.get());
    EXPECT_EQ(DecodeRecord(buffer.get(), c.bytes.size()), std::nullopt) << c.what;
  }
}

}  // namespace
}  // namespace zibor
