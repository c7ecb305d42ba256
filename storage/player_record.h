#pragma once
// One player's record: name, credit, statistics and two preferences. It lives in
// a 40-byte slot file; this header is the record in memory.

#include <cstdint>
#include <optional>
#include <string>

namespace zibor {

struct PlayerRecord {
  // No value: the record has no name (tag 0). The text is UTF-8 in memory and
  // Windows-1252 on disk.
  std::optional<std::string> playerName;
  std::int32_t gamesPlayed = 0;
  std::int32_t credits = 0;
  std::int32_t totalWon = 0;
  std::int32_t totalWagered = 0;
  std::int32_t totalInvested = 0;
  std::int16_t reelSpeed = 0;
  std::int16_t winCounterMode = 0;

  bool operator==(const PlayerRecord&) const = default;
};

}  // namespace zibor
