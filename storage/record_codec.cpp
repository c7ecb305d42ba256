/*
 * Turns a PlayerRecord into its 40 on-disk bytes and back. Writer and Reader each walk a
 * RecordBytes array with a running position, low byte first. Fields must be written and read in
 * the same order: tag, then the optional length and name bytes, then the five 32-bit numbers, then
 * the two 16-bit preferences.
 */
#include "storage/record_codec.h"

#include <algorithm>
#include <cstring>

#include "storage/cp1252.h"

namespace zibor {

namespace {

class Writer {
 public:
  explicit Writer(RecordBytes& bytes) : bytes_(bytes) {}
  void U16(std::uint16_t v) {
    Put(v & 0xFFu);
    Put(v >> 8);
  }
  void U32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) Put((v >> shift) & 0xFFu);
  }
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Bytes(const std::string& s) {
    for (char c : s) Put(static_cast<unsigned char>(c));
  }

 private:
  // No bounds check: the 12-byte name cap keeps the largest record at exactly 40 bytes, 2 + 2 + 12
  // + 20 + 4.
  void Put(unsigned v) { bytes_[pos_++] = static_cast<unsigned char>(v); }
  RecordBytes& bytes_;
  std::size_t pos_ = 0;
};

class Reader {
 public:
  explicit Reader(const RecordBytes& bytes) : bytes_(bytes) {}
  std::uint16_t U16() {
    const unsigned lo = Get();
    const unsigned hi = Get();
    return static_cast<std::uint16_t>(lo | (hi << 8));
  }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int shift = 0; shift < 32; shift += 8) v |= static_cast<std::uint32_t>(Get()) << shift;
    return v;
  }
  // Modular conversion: the bytes are two's complement.
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::string Bytes(std::size_t n) {
    // The caller checks n against 12 first, so 4 + 12 bytes of header and name plus 24 bytes of
    // numbers stay inside the array.
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }

 private:
  unsigned Get() { return bytes_[pos_++]; }
  const RecordBytes& bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

// Measured after conversion, so each character counts one byte and each malformed UTF-8 byte
// counts one as its '?'.
bool NameFitsRecord(const std::string& utf8) { return Utf8ToCp1252(utf8).size() <= kMaxNameBytes; }

RecordBytes EncodeRecord(const PlayerRecord& record) {
  RecordBytes bytes{};
  Writer w(bytes);
  if (record.playerName) {
    std::string name = Utf8ToCp1252(*record.playerName);
    // Cut in Windows-1252 bytes, one per character, so no character is split.
    if (name.size() > kMaxNameBytes) name.resize(kMaxNameBytes);
    w.U16(kTagText);
    w.U16(static_cast<std::uint16_t>(name.size()));
    w.Bytes(name);
  } else {
    w.U16(kTagNoName);
  }
  w.I32(record.gamesPlayed);
  w.I32(record.credits);
  w.I32(record.totalWon);
  w.I32(record.totalWagered);
  w.I32(record.totalInvested);
  w.I16(record.reelSpeed);
  w.I16(record.winCounterMode);
  return bytes;
}

std::optional<PlayerRecord> DecodeRecord(const unsigned char* data, std::size_t size) {
  // Work on a zero-padded copy: a short input reads as zeros, and every offset
  // below stays inside these 40 bytes.
  RecordBytes bytes{};
  // A size of 0 leaves every byte zero, which reads as tag 0: a record with no name and all
  // numbers zero.
  const std::size_t have = std::min(size, kRecordSize);
  if (have > 0) std::memcpy(bytes.data(), data, have);

  Reader r(bytes);
  PlayerRecord record;
  const std::uint16_t tag = r.U16();
  if (tag == kTagText) {
    const std::uint16_t length = r.U16();
    // A longer name would push the numbers past the 40 bytes, so the record is refused.
    if (length > kMaxNameBytes) return std::nullopt;
    record.playerName = Cp1252ToUtf8(r.Bytes(length));
  } else if (tag != kTagNoName) {
    // Only tags 0 and 8 are accepted; tag 0 leaves playerName empty and reads the numbers right
    // after it, from offset 2.
    return std::nullopt;
  }
  record.gamesPlayed = r.I32();
  record.credits = r.I32();
  record.totalWon = r.I32();
  record.totalWagered = r.I32();
  record.totalInvested = r.I32();
  record.reelSpeed = r.I16();
  record.winCounterMode = r.I16();
  return record;
}

}  // namespace zibor
