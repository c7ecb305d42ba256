#include "tools/math/spin_enumeration.h"

#include <cmath>
#include <vector>

#include "evaluation/line_evaluation.h"
#include "reels/line_sums.h"
#include "reels/paylines.h"

namespace zibor::math {
namespace {

constexpr int kSymbols = kSymbolCount;                      // symbol indices 0..9
constexpr int kCombinations = 10 * 10 * 10 * 10 * 10;      // five symbols on a line

ReelWindow EveryRowShows(int symbol) {
  const auto s = static_cast<Symbol>(symbol);
  return {s, s, s};
}

// The pay of one line, at one coin per line, for each combination of five
// symbols on it (index ((((a·10 + b)·10 + c)·10 + d)·10 + e), asked of the rules:
// reels showing one symbol in every row put it on every line, and line 1 is paid.
std::vector<std::int32_t> LinePayTable() {
  std::vector<std::int32_t> pays(kCombinations);
  std::array<SpinOutcome, kReelCount + 1> upTo{};  // upTo[r]: reels 1..r added
  int index = 0;
  for (int a = 0; a < kSymbols; ++a) {
    upTo[1] = upTo[0];
    AddReel(upTo[1], 1, EveryRowShows(a));
    for (int b = 0; b < kSymbols; ++b) {
      upTo[2] = upTo[1];
      AddReel(upTo[2], 2, EveryRowShows(b));
      for (int c = 0; c < kSymbols; ++c) {
        upTo[3] = upTo[2];
        AddReel(upTo[3], 3, EveryRowShows(c));
        for (int d = 0; d < kSymbols; ++d) {
          upTo[4] = upTo[3];
          AddReel(upTo[4], 4, EveryRowShows(d));
          for (int e = 0; e < kSymbols; ++e) {
            upTo[5] = upTo[4];
            AddReel(upTo[5], 5, EveryRowShows(e));
            std::int16_t bestCount = 0, lineWon = 0;
            pays[static_cast<std::size_t>(index++)] =
                PayLine(upTo[5].lineHits, 1, upTo[5].wildOnLine[1] != 0, 1, bestCount, lineWon);
          }
        }
      }
    }
  }
  return pays;
}

// What one reel at one stop puts on each line, and whether it shows a SCATTER.
struct ReelAtStop {
  std::array<std::int32_t, kLineCount> symbolOnLine{};  // line 1..20 at index 0..19
  std::array<std::int32_t, kRowCount> symbolInRow{};
  std::int32_t scatters = 0;
};

std::vector<ReelAtStop> ReelAtStops(int reel, const std::vector<std::int16_t>& stops) {
  std::vector<ReelAtStop> result;
  for (std::int16_t stop : stops) {
    const ReelWindow window = ReelWindowAt(reel, stop);
    ReelAtStop r;
    for (int n = 1; n <= kLineCount; ++n)
      r.symbolOnLine[static_cast<std::size_t>(n - 1)] =
          Index(window[static_cast<std::size_t>(RowIndex(PaylineRow(n, reel)))]);
    for (Row row : kRows)
      r.symbolInRow[static_cast<std::size_t>(RowIndex(row))] = Index(window[static_cast<std::size_t>(RowIndex(row))]);
    SpinOutcome alone;
    AddReel(alone, reel, window);
    r.scatters = alone.scatterCount;
    result.push_back(r);
  }
  return result;
}

void Count(OutcomeTotals& t, std::uint64_t win, std::int32_t scatters, std::uint64_t totalBet) {
  ++t.outcomes;
  t.winSum += win;
  t.winSquareSum += win * win;
  t.winning += win > 0 ? 1 : 0;
  t.winningTwiceBet += win >= 2 * totalBet ? 1 : 0;
  t.threeScatters += scatters >= 3 ? 1 : 0;
}

}  // namespace

StopSets AllStops() {
  StopSets sets;
  for (auto& s : sets)
    for (std::int16_t stop = 1; stop <= kStopCount; ++stop) s.push_back(stop);
  return sets;
}

OutcomeTotals Enumerate(std::int16_t linesPlayed, const StopSets& stops) {
  const std::vector<std::int32_t> pays = LinePayTable();
  std::array<std::vector<ReelAtStop>, kReelCount> reels;
  for (int r = 1; r <= kReelCount; ++r)
    reels[static_cast<std::size_t>(r - 1)] = ReelAtStops(r, stops[static_cast<std::size_t>(r - 1)]);
  std::array<std::int32_t, 6> scatterPay{};
  for (std::int16_t c = 0; c <= 5; ++c) scatterPay[static_cast<std::size_t>(c)] = ScatterPay(c, 1, linesPlayed);

  const int lines = linesPlayed;
  // The row each line takes on reel 5: the lines through one cell of reel 5 are
  // paid from the same symbol there.
  std::array<std::size_t, kLineCount> rowOnReel5{};
  for (int n = 1; n <= kLineCount; ++n)
    rowOnReel5[static_cast<std::size_t>(n - 1)] = static_cast<std::size_t>(RowIndex(PaylineRow(n, 5)));
  const auto totalBet = static_cast<std::uint64_t>(lines);
  OutcomeTotals totals;
  // index[r][n]: the symbols of reels 1..r+1 on line n, as the leading digits of a table index.
  std::array<std::array<std::int32_t, kLineCount>, 4> index{};
  for (const ReelAtStop& r1 : reels[0]) {
    for (int n = 0; n < lines; ++n) index[0][n] = r1.symbolOnLine[n];
    for (const ReelAtStop& r2 : reels[1]) {
      for (int n = 0; n < lines; ++n) index[1][n] = index[0][n] * 10 + r2.symbolOnLine[n];
      for (const ReelAtStop& r3 : reels[2]) {
        for (int n = 0; n < lines; ++n) index[2][n] = index[1][n] * 10 + r3.symbolOnLine[n];
        for (const ReelAtStop& r4 : reels[3]) {
          for (int n = 0; n < lines; ++n) index[3][n] = (index[2][n] * 10 + r4.symbolOnLine[n]) * 10;
          // What the lines through each row of reel 5 pay together, for each symbol there.
          std::array<std::array<std::int32_t, kSymbols>, kRowCount> rowPays{};
          for (int n = 0; n < lines; ++n) {
            const std::int32_t* linePays = &pays[static_cast<std::size_t>(index[3][n])];
            auto& sums = rowPays[rowOnReel5[n]];
            for (int e = 0; e < kSymbols; ++e) sums[e] += linePays[e];
          }
          const std::int32_t scattersUpTo4 = r1.scatters + r2.scatters + r3.scatters + r4.scatters;
          for (const ReelAtStop& r5 : reels[4]) {
            const std::int32_t scatters = scattersUpTo4 + r5.scatters;
            const std::int32_t win = scatterPay[static_cast<std::size_t>(scatters)] + rowPays[0][r5.symbolInRow[0]] +
                                     rowPays[1][r5.symbolInRow[1]] + rowPays[2][r5.symbolInRow[2]];
            Count(totals, static_cast<std::uint64_t>(win), scatters, totalBet);
          }
        }
      }
    }
  }
  return totals;
}

OutcomeTotals EvaluateOneOutcome(std::int16_t linesPlayed, const std::array<std::int16_t, kReelCount>& stops) {
  SpinOutcome o;
  ClearLineSums(o);
  for (int r = 1; r <= kReelCount; ++r) AddReel(o, r, ReelWindowAt(r, stops[static_cast<std::size_t>(r - 1)]));
  LineMarkers bestCount{}, lineWon{};
  const std::int32_t win = ScatterPay(o.scatterCount, 1, linesPlayed) +
                           PayLines(o.lineHits, o.wildOnLine, 1, linesPlayed, bestCount, lineWon);
  OutcomeTotals t;
  Count(t, static_cast<std::uint64_t>(win), o.scatterCount, static_cast<std::uint64_t>(linesPlayed));
  return t;
}

double ReturnWithFreeSpins(double r, double p) {
  // The awarding spin leaves 15 spins of its series to play. Each free spin
  // awards 16 more with probability p, so the free spins F of a series number
  // E[F] = 15 + 16·p·E[F], that is 15 / (1 − 16p); each returns r on average
  // and costs nothing (the series costs the awarding spin's stake alone).
  if (16.0 * p >= 1.0) return INFINITY;  // a series would never end
  return r + p * (15.0 / (1.0 - 16.0 * p)) * r;
}

MathFigures FiguresOf(const OutcomeTotals& t, std::int16_t linesPlayed) {
  const double n = static_cast<double>(t.outcomes);
  const double bet = linesPlayed;
  const double meanWin = static_cast<double>(t.winSum) / n;
  const double meanSquare = static_cast<double>(t.winSquareSum) / n;
  MathFigures f;
  f.rtpPercent = 100.0 * meanWin / bet;
  f.hitFrequency = static_cast<double>(t.winning) / n;
  f.pThreeOrMoreScatters = static_cast<double>(t.threeScatters) / n;
  f.pWinAtLeast2x = static_cast<double>(t.winningTwiceBet) / n;
  f.sdTotalBets = std::sqrt(meanSquare - meanWin * meanWin) / bet;
  f.rtpWithFreeSpinsPercent = 100.0 * ReturnWithFreeSpins(meanWin / bet, f.pThreeOrMoreScatters);
  return f;
}

}  // namespace zibor::math
