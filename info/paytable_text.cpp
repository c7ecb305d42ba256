/*
 * Builds the pay table's words from the pay arrays and rule constants: PaytableRows gives the
 * title, the heading joined into one row, one row per paying symbol, a scatter row, a wild row,
 * then the three rules of PaytableRules.
 */
#include "info/paytable_text.h"

#include "evaluation/pay_table.h"
#include "machine/symbol_names.h"

namespace zibor {
namespace {

// "5 pays 2000, 4 pays 1000, ...", longest run first; runs that pay nothing are left out.
std::string Pays(const std::array<std::int32_t, 6>& pays, const std::string& unit) {
  std::string text;
  // The index is the run length, counted down from 5 to 2, so pays[0] and pays[1] are never read;
  // a text that stays empty comes back as "".
  for (int run = 5; run >= 2; --run) {
    const std::int32_t pay = pays[static_cast<std::size_t>(run)];
    if (pay <= 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(run) + " pays " + std::to_string(pay) + unit;
  }
  return text;
}

}  // namespace

std::array<std::string, 3> PaytableRules() {
  return {"WILD substitutes for all symbols except SCATTER",
          std::to_string(kScattersForFreeSpins) + " or more SCATTERs award " + std::to_string(kFreeSpinsPerAward) +
              " free spins",
          "Pays with a WILD are doubled"};
}

std::vector<std::string> PaytableRows() {
  std::vector<std::string> rows = {kPaytableTitle, std::string(kPaytableHeading[0]) + " " + kPaytableHeading[1]};
  // Symbol i is the one whose value is i, and its pays are kLinePays[i].
  for (int i = 0; i < kPayingSymbolCount; ++i) {
    const Symbol s = static_cast<Symbol>(i);
    rows.push_back(std::string(PictureName(s)) + ": " + Pays(kLinePays[static_cast<std::size_t>(i)], ""));
  }
  // Only scatter pays carry a unit, as they multiply the total bet; line pays have none.
  rows.push_back(std::string(PictureName(Symbol::SCATTER)) + ": " + Pays(kScatterPays, " x total bet"));
  rows.push_back(std::string(PictureName(Symbol::WILD)) + " = the doubling coin");
  for (const std::string& rule : PaytableRules()) rows.push_back(rule);
  return rows;
}

}  // namespace zibor
