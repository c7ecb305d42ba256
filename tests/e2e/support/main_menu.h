#pragma once
// The main window's menu bar as the tests click it: its items, left to right.

#include <cstddef>

namespace zibor::e2e {

constexpr std::size_t kMenuItems = 6;  // about, Zero Credit, Paytable, Options, Quick Credit, exit
constexpr std::size_t kZeroCreditItem = 1;
constexpr std::size_t kOptionsItem = 3;
constexpr std::size_t kQuickCreditItem = 4;
constexpr std::size_t kExitItem = 5;

}  // namespace zibor::e2e
