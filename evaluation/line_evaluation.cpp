#include "evaluation/line_evaluation.h"

#include "evaluation/pay_table.h"

namespace zibor {
namespace {

bool IsPicture123(Symbol s) { return s == Symbol::PIC1 || s == Symbol::PIC2 || s == Symbol::PIC3; }

}  // namespace

std::int32_t ScatterPay(std::int16_t scatterCount, std::int16_t betPerLine, std::int16_t linesPlayed) {
  // Counts outside 2..5 pay nothing, which also keeps the index inside kScatterPays. For example,
  // 3 SCATTERs at bet 2 on 5 lines pay 5 * 10 = 50.
  if (scatterCount < 2 || scatterCount > 5) return 0;
  const std::int32_t totalBet = std::int32_t{betPerLine} * std::int32_t{linesPlayed};
  return kScatterPays[static_cast<std::size_t>(scatterCount)] * totalBet;
}

std::int32_t PayLine(const LineHits& lineHits, int line, bool wildOnTheLine, std::int16_t betPerLine,
                     std::int16_t& bestCount, std::int16_t& lineWon) {
  const auto n = static_cast<std::size_t>(line);
  std::int32_t won = 0;
  // bestCount carries over from symbol to symbol. A PIC3 run of 5 sets it to 5, so a later PIC1
  // run of 3 on that line is skipped.
  for (Symbol s : kEvaluationOrder) {
    const int run = RunFromReel1(lineHits[static_cast<std::size_t>(Index(s))][n]);
    const std::int32_t pay = LinePay(s, run);
    if (pay == 0) continue;
    // A shorter picture run after a longer one on the same line is not paid.
    if (IsPicture123(s) && run <= 4 && bestCount > run) continue;
    const std::int32_t coins = std::int32_t{betPerLine} * pay;
    won += coins;
    lineWon = static_cast<std::int16_t>(line);
    bestCount = static_cast<std::int16_t>(run);
    // The WILD doubles the pay by adding the same coins once more.
    if (wildOnTheLine) won += coins;
  }
  return won;
}

std::int32_t PayLines(const LineHits& lineHits, const LineMarkers& wildOnLine, std::int16_t betPerLine,
                      std::int16_t linesPlayed, LineMarkers& bestCount, LineMarkers& lineWon) {
  std::int32_t won = 0;
  const int last = linesPlayed;  // the bound is read once
  for (int n = 1; n <= last && n <= kLineCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    won += PayLine(lineHits, n, wildOnLine[i] != 0, betPerLine, bestCount[i], lineWon[i]);
  }
  return won;
}

}  // namespace zibor
