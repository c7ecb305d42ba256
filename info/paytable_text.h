#pragma once
// What the pay table says, as text: its heading, a row for each symbol with its
// pays, and its rules. The picture prints these same words, and a screen reader
// reads them, both from the pay tables the rules use.

#include <array>
#include <string>
#include <vector>

namespace zibor {

inline constexpr const char* kPaytableTitle = "PAYTABLE";
inline constexpr std::array<const char*, 2> kPaytableHeading = {"Line pays: coins per coin bet",
                                                                "on a played line, from reel 1"};

std::array<std::string, 3> PaytableRules();

// Every row of the table in reading order, the symbols named as their pictures
// show them ("Crown: 5 pays 2000, 4 pays 1000, 3 pays 100, 2 pays 5").
std::vector<std::string> PaytableRows();

}  // namespace zibor
