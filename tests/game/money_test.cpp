/*
 * Checks that DollarText shows a coin count as dollars after "$ ", dropping zero decimals, for
 * signed amounts out to the 32-bit limits.
 */
#include "machine/money.h"

#include <gtest/gtest.h>

#include <climits>

namespace zibor {
namespace {

struct MoneyCase {
  std::int64_t coins;
  const char* text;
};

TEST(DollarText, ShowsOnlyTheDecimalsNeeded) {
  const MoneyCase cases[] = {
      {1250, "$ 12.5"},   {1200, "$ 12"},   {1234, "$ 12.34"},       {5, "$ 0.05"},
      {0, "$ 0"},         {50, "$ 0.5"},    {100, "$ 1"},            {101, "$ 1.01"},
      {-1250, "$ -12.5"}, {-5, "$ -0.05"},  {-100, "$ -1"},          {50000, "$ 500"},
      {INT32_MAX, "$ 21474836.47"},         {INT32_MIN, "$ -21474836.48"},
  };
  // Each case, for example 1200 coins as "$ 12", streams its coin count when it fails.
  for (const auto& c : cases) EXPECT_EQ(DollarText(c.coins), c.text) << c.coins;
}

}  // namespace
}  // namespace zibor
