#pragma once
// Players the tests keep in slot files, and the sum that no ending may change.

#include <cstdint>

#include "storage/player_record.h"

namespace zibor::testing {

inline PlayerRecord Bob() { return {"Bob", 3, 1940, 60, 120, 2000, 2, 1}; }
inline PlayerRecord Ann() { return {"Ann", 1, 500, 0, 20, 500, 4, 0}; }

// Only a lost gamble stake lowers it.
inline std::int64_t Ledger(const PlayerRecord& p) {
  return std::int64_t{p.credits} - p.totalInvested - p.totalWon + p.totalWagered;
}

}  // namespace zibor::testing
