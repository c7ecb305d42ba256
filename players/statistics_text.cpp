/*
 * Fills the options window's six statistic labels from a player record and gives the upper-cased
 * name shown for the current player. Each case of ShowStatistics writes all six captions, so
 * changing sets leaves no text from the previous set behind; only set A computes numbers, from the
 * record's counters.
 */
#include "players/statistics_text.h"

#include <cmath>

#include "players/name_case.h"

namespace zibor {

std::int64_t ReturnedPercent(std::int32_t totalWon, std::int32_t totalWagered) {
  if (totalWagered == 0) return 0;
  // Floor rounds toward minus infinity, so a negative total won goes further down: -1 won of 3
  // wagered is -33.33, shown as -34.
  const double percent = static_cast<double>(totalWon) / static_cast<double>(totalWagered) * 100.0;
  // |percent| is at most 2^31 x 100, well inside 64 bits.
  return static_cast<std::int64_t>(std::floor(percent));
}

void ShowStatistics(OptionsForm& form, const PlayerRecord& player, StatisticsSet set) {
  switch (set) {
    case StatisticsSet::A: {
      // Widened before the subtraction, so credits 10 against total invested 2147483647 gives
      // -2147483637 without overflowing 32 bits.
      const std::int64_t winLose = std::int64_t{player.credits} - player.totalInvested;
      form.lblgames.caption = "Games Played            " + std::to_string(player.gamesPlayed);
      form.lblwager.caption = "Total Wagered           " + std::to_string(player.totalWagered);
      form.lbltotalwon.caption = "Total Won                   " + std::to_string(player.totalWon);
      form.lblwinlose.caption = "Winning/Losing           " + std::to_string(winLose);
      form.lblreturned.caption =
          "Returned To Player     % " + std::to_string(ReturnedPercent(player.totalWon, player.totalWagered));
      form.lblinvested.caption = "Total Invested             " + std::to_string(player.totalInvested);
      return;
    }
    case StatisticsSet::B:
      form.lblgames.caption = "Games Played      ";
      form.lblwager.caption = "Total Wagered     ";
      form.lbltotalwon.caption = "Total Won      ";
      form.lblwinlose.caption = "Winning/Losing     ";
      form.lblreturned.caption = "Returned To Player     ";
      form.lblinvested.caption = "Total Invested      ";
      return;
    case StatisticsSet::C:
      form.lblgames.caption = "Games Played          ";
      form.lblwager.caption = "Total Wagered         ";
      form.lbltotalwon.caption = "Total Won          ";
      form.lblwinlose.caption = "Winning/Losing      ";
      form.lblreturned.caption = "Returned To Player ";
      form.lblinvested.caption = "Total Invested     ";
      return;
  }
}

// A record without a name reads as the empty string, which stays empty after upper-casing.
std::string ShownName(const PlayerRecord& player) { return UpperCaseName(player.playerName.value_or("")); }

}  // namespace zibor
