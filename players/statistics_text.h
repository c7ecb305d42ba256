#pragma once
// The six statistic labels of the options window. Each shows a fixed text and
// then, in set A, its value; sets B and C are texts alone, with blanks of their
// own. The labels always show the current player.

#include <cstdint>
#include <string>

#include "machine/options_form.h"
#include "storage/player_record.h"

namespace zibor {

enum class StatisticsSet { A, B, C };

// Total won over total wagered, times 100, both steps in double precision, then
// rounded down: 29 won of 100 wagered is 28. Nothing wagered returns 0, so a
// record with games but no wager (written elsewhere) divides by nothing.
std::int64_t ReturnedPercent(std::int32_t totalWon, std::int32_t totalWagered);

// Writes the six labels: set A with the player's values, B or C without.
void ShowStatistics(OptionsForm& form, const PlayerRecord& player, StatisticsSet set);

// The prefixes of `lblcurrentplayer` and the main window's caption.
inline constexpr const char* kCurrentPlayer4 = "Current Player    ";  // activation; slot click without statistics
inline constexpr const char* kCurrentPlayer3 = "Current Player   ";   // slot click with statistics
inline constexpr const char* kCurrentPlayer2 = "Current Player  ";    // after Enter in the name box

// The player's name upper-cased, or nothing when there is no name.
std::string ShownName(const PlayerRecord& player);

}  // namespace zibor
