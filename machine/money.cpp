#include "machine/money.h"

#include "machine/machine.h"

namespace zibor {

std::string DollarText(std::int64_t coins) {
  const bool negative = coins < 0;
  // Work on the magnitude in 64 bits, so the most negative 32-bit amount is safe too.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(coins) : static_cast<std::uint64_t>(coins);
  std::string text = "$ ";
  if (negative) text += "-";
  text += std::to_string(magnitude / 100);
  const std::uint64_t cents = magnitude % 100;
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

void ShowCredit(Machine& m) {
  m.form.PANELBANK.caption = std::to_string(m.currentPlayer.credits);
  m.form.Lblcredit.caption = DollarText(m.currentPlayer.credits);
}

}  // namespace zibor
